#pragma once

#include "platform/runtime/work.h"

#include <optional>
#include <string>
#include <string_view>

namespace korvana::runtime {

/// The list of the files that an unpacking wrote and of their sizes, which it leaves in the folder under this name: a
/// line for each, its size in bytes, a space and its place in the folder. The asset stores pass over files whose names
/// begin with a dot.
inline constexpr std::string_view unpackedList = ".unpacked";

/// Unpacks the archive at one address into the folder at another, which is emptied first, and writes the folder's
/// list last. Progress counts bytes. A damaged archive fails it, and so does an entry that is absolute, climbs out with
/// "..", is a link, or that the list could not hold.
void unzip(const Owner& owner, std::string_view archive, std::string_view folder, Outcome outcome,
           Progress progress = {});

/// What the folder that an unpacking filled lacks by its list, as "main-game/a.png is missing": a file that is gone or
/// not of its size, or a list that cannot be read. Nothing when all are whole, and nothing for a folder without a list,
/// as versions before the list unpacked. Reads the list and the files' sizes only, at once. Never throws.
std::optional<std::string> findUnpackingDamage(std::string_view folder);

} // namespace korvana::runtime
