#pragma once

#include "platform/runtime/work.h"

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace korvana::runtime {

/// The list of the files that an unpacking wrote, which it leaves in the folder under this name: a first line
/// "files 2", then a line for each file, its fields parted by a space: its size in bytes, the change time of its status
/// when it was listed in nanoseconds, the 32 hex digits of its 16-byte BLAKE2b digest, and its place in the folder. The
/// list of the release before has no first line, and a line holds the size and the place alone. The asset stores pass
/// over files whose names begin with a dot.
inline constexpr std::string_view unpackedList = ".unpacked";

/// What a folder that has no list with digests lacks for its use, as "the picture bkg-footer is missing", or nothing.
using WholeCheck = std::function<std::optional<std::string>(const std::filesystem::path& folder)>;

/// Unpacks the archive at one address into the folder at another, which is emptied first, and writes the folder's
/// list last. Progress counts bytes. A damaged archive fails it, and so does an entry that is absolute, climbs out with
/// "..", is a link, or that the list could not hold.
void unzip(const Owner& owner, std::string_view archive, std::string_view folder, Outcome outcome,
           Progress progress = {});

/// How closely a folder is looked at: by the sizes in its list, at once, or by what its files hold too, which reads
/// every file.
enum class Scrutiny { Sizes, Contents };

/// What the folder that an unpacking filled lacks by its list, as "main-game/a.png is missing": a file that is gone,
/// not of its size or, looked at for contents, not of its digest, or a list that cannot be read. Nothing when all are
/// whole. By sizes, a folder without a list is taken as it stands. For contents, every file is read but a large one
/// whose change time is still the listed one, and a change time that moved while the digest agrees is listed anew. A
/// folder that earlier releases unpacked, with a list of sizes alone or with none, is checked as a whole: by its sizes,
/// by `check`, and every file must read to its end and hold something; when it is whole, its list is written for it,
/// so that it is checked so only once. Works at once, and never throws.
std::optional<std::string> findUnpackingDamage(std::string_view folder, Scrutiny scrutiny,
                                               const WholeCheck& check = {});

} // namespace korvana::runtime
