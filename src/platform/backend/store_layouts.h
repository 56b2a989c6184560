#pragma once

#include "platform/backend/connections.h"
#include "platform/sqlite/sqlite.h"

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>

/// The layouts in which the device's store of unanswered saves has been written, each with its number, the steps
/// that upgrade one to the next, and how a row is written and checked.
namespace korvana::backend::store {

inline constexpr std::size_t writeIdBytes = 8;
inline constexpr std::size_t nameBytes = 16;

/// The service takes these numbers and no others: they stay exact in every JSON reader.
inline constexpr std::int64_t sequenceLimit = std::int64_t{1} << 53;

inline bool isTakeable(std::int64_t sequence) {
    return sequence >= 1 && sequence < sequenceLimit;
}

/// 32 small hexadecimal digits, as every name of a store is.
bool isName(const std::string& text);
bool isWriteId(const std::string& text);

/// A change as a row holds it.
std::string changeText(const RecordChange& change);
/// Throws on anything that is not a change as this device makes them.
RecordChange changeFrom(const std::string& text);

/// What a row holds, as the row's check covers it.
struct RowText {
    const std::string& player;
    const std::string& writeId;
    const std::string& change;
    const SaveOrigin& origin;
};
/// The check that a row of today's layout carries of what it holds, under a purpose of its own.
std::string rowCheck(const RowText& row);

/// Each layout by the number that a store records as SQLite's user_version. The stores of before the numbers record
/// 0, and are told apart by their columns.
enum Layout : int {
    /// Every save under the store's one name.
    OneName = 1,
    /// Each row with the name it was numbered under (none while it was the store's own), its number its place in the
    /// order too, from SQLite's counter.
    Named = 2,
    /// Each name numbers its saves from 1, with the counter beside the name, and the rows' order is a column of its
    /// own: a number that the service cannot take is a new name, and never a save out of order.
    Numbered = 3,
    /// Each row carries a check of what it holds, so that a changed byte is found and never sent.
    Checked = 4,
};
inline constexpr int currentLayout = Checked;

/// Today's tables, and the layout's number.
extern const std::string schema;
/// Appends a row of today's layout: player, write id, change, name, number, check.
inline constexpr auto insertSql =
    "INSERT INTO saves (player, writeId, change, device, sequence, digest) VALUES (?, ?, ?, ?, ?, ?)";

/// The store's contents can no longer be trusted as a whole.
struct Damaged : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// A store of a layout that a later release of the game wrote. It is left as it is.
struct NewerLayout : std::runtime_error {
    explicit NewerLayout(int layout);
};

/// The store's layout. Throws Damaged when it is no store at all, NewerLayout when it is newer than this release.
int layoutOf(sqlite::Database& database);

/// The name that a row without one of its own was numbered under: the store's, unless the store shows that its name
/// changed since (a row that names itself under the store's name may have been renamed to it). Nullopt when that
/// cannot be known.
std::optional<std::string> nameOfUnnamedRows(sqlite::Database& database, int layout);

/// Upgrades the store to today's layout, one numbered step after the other, each in its own transaction with the
/// number it reaches, so that a kill leaves a layout that opens. Gives how many rows it set aside, whose name cannot
/// be known. Throws sqlite::Error.
int upgrade(sqlite::Database& database, int layout);

/// The columns that a read of a store of that layout selects, as they stand: place, player, write id, change, name
/// (NULL where the row has none), number, check (NULL before rows had one); and the column of the order.
std::string rowColumns(int layout);
const char* orderColumn(int layout);

} // namespace korvana::backend::store
