#include "service/secrets.h"

#include <sodium.h>

#include <array>
#include <stdexcept>

namespace korvana::service {
namespace {

using Bytes = std::array<unsigned char, 32>;
constexpr std::size_t digitCount = 2 * sizeof(Bytes);

void requireSodium() {
    static const bool ready = sodium_init() >= 0;
    if (!ready)
        throw std::runtime_error("The system's random source is not available");
}

std::string hex(const Bytes& bytes) {
    std::array<char, digitCount + 1> digits;
    return sodium_bin2hex(digits.data(), digits.size(), bytes.data(), bytes.size());
}

} // namespace

std::string newSecret() {
    requireSodium();
    Bytes bytes;
    randombytes_buf(bytes.data(), bytes.size());
    return hex(bytes);
}

bool isWellFormedSecret(std::string_view text) {
    return text.size() == digitCount && text.find_first_not_of("0123456789abcdef") == std::string_view::npos;
}

std::string hashSecret(std::string_view secret) {
    requireSodium();
    Bytes hash;
    crypto_generichash(hash.data(), hash.size(), reinterpret_cast<const unsigned char*>(secret.data()), secret.size(),
                       nullptr, 0);
    return hex(hash);
}

} // namespace korvana::service
