#pragma once

#include "platform/runtime/work.h"

#include <string_view>

namespace korvana::runtime {

/// Unpacks the archive at one address into the folder at another, which is emptied first. Progress counts bytes.
/// A damaged archive fails it, and so does an entry that is absolute, climbs out with ".." or is a link.
void unzip(const Owner& owner, std::string_view archive, std::string_view folder, Outcome outcome,
           Progress progress = {});

} // namespace korvana::runtime
