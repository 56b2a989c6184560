#pragma once

#include <string>
#include <string_view>

namespace korvana::backend {

/// A check of what a file holds, so that a changed byte shows when it is read back: 32 small hexadecimal digits of
/// BLAKE2b, keyed with a purpose of the caller's own, so that no check is another one's of the same bytes.
std::string checkOf(std::string_view purpose, std::string_view text);

} // namespace korvana::backend
