#pragma once

#include "tools/bake/workshop.h"

namespace korvana::bake {

/// Makes the `folders` below `root` hold just the given files. Those that are already right are not touched.
void install(const Path& root, const std::vector<std::string>& folders, const Files& files);

/// Writes a zip archive of the folders and files, unless it is there already. One that would take more than
/// `megabytes` is an error, since the game checks the device's free space against that figure.
void writeArchive(const Path& archive, const std::vector<std::string>& folders, const Files& files, double megabytes);

} // namespace korvana::bake
