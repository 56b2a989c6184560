#include "platform/backend/checks.h"

#include <sodium.h>

#include <array>

namespace korvana::backend {

std::string checkOf(std::string_view purpose, std::string_view text) {
    // Picks the fastest implementation of the hash, whose digest is the same with each.
    [[maybe_unused]] static const int ready = sodium_init();
    std::array<unsigned char, 16> digest{};
    crypto_generichash(digest.data(), digest.size(), reinterpret_cast<const unsigned char*>(text.data()), text.size(),
                       reinterpret_cast<const unsigned char*>(purpose.data()), purpose.size());
    std::string digits(2 * digest.size(), '\0');
    sodium_bin2hex(digits.data(), digits.size() + 1, digest.data(), digest.size());
    return digits;
}

} // namespace korvana::backend
