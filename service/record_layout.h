#pragma once

#include "service/database.h"

#include <cstddef>
#include <string>
#include <string_view>

/// The tables that keep the player records, as this version lays them out, and the upgrade of those that earlier
/// versions laid out.
namespace korvana::service::layout {

/// Which layout of the tables this version keeps, in "SchemaVersion". A database without one is of the versions
/// before it; that and one of an earlier version are upgraded once, and one of a later version is refused. Versions
/// that keep write ids or devices' sequences in different places, or not at all, must never share a database, or a
/// save retried through the other would count twice.
inline constexpr int version = 6;

/// Writes `pattern` once for each member, with commas between. {column} is the member's column, {type} its type and
/// {initial} its value in the template; {first} and {second} are its parameters in two runs of parameters that begin
/// at `parameter`.
std::string forEachMember(std::string_view pattern, std::size_t parameter = 0);

/// The condition on "PlayerObjects" of a record that is linked to a social account.
std::string linked();

/// Makes the tables and the template record where they are missing, and upgrades those of earlier versions, as one
/// transaction of `connection`'s. Throws std::runtime_error for tables of a later version.
void setUp(SqlConnection& connection);

} // namespace korvana::service::layout
