/*
 * Makes random secrets and digests of texts, all written as lowercase hexadecimal. Random bytes
 * and hashes both end in hex(), and both paths call requireSodium() first, so libsodium is set up
 * before it is used.
 */
#include "service/secrets.h"

#include <sodium.h>

#include <array>
#include <stdexcept>

namespace korvana::service {
namespace {

using Bytes = std::array<unsigned char, 32>;
constexpr std::size_t digitCount = 2 * sizeof(Bytes);
constexpr std::size_t fingerprintSize = 16;

// The static runs sodium_init() once, even across threads; 1 means it was already set up, so only
// a negative result fails.
void requireSodium() {
    static const bool ready = sodium_init() >= 0;
    if (!ready)
        throw std::runtime_error("The system's random source is not available");
}

// Takes 32 bytes at most: they fill the buffer with 64 digits and the closing zero.
std::string hex(const unsigned char* bytes, std::size_t size) {
    std::array<char, digitCount + 1> digits;
    return sodium_bin2hex(digits.data(), digits.size(), bytes, size);
}

// Only the first `size` bytes are set; callers must read no further.
Bytes hash(std::string_view text, std::size_t size) {
    requireSodium();
    Bytes hash;
    crypto_generichash(hash.data(), size, reinterpret_cast<const unsigned char*>(text.data()), text.size(), nullptr, 0);
    return hash;
}

} // namespace

std::string newSecret() {
    requireSodium();
    Bytes bytes;
    randombytes_buf(bytes.data(), bytes.size());
    return hex(bytes.data(), bytes.size());
}

bool isWellFormedSecret(std::string_view text) {
    return text.size() == digitCount && text.find_first_not_of("0123456789abcdef") == std::string_view::npos;
}

std::string hashSecret(std::string_view secret) {
    return hex(hash(secret, sizeof(Bytes)).data(), sizeof(Bytes));
}

std::string fingerprint(std::string_view text) {
    return hex(hash(text, fingerprintSize).data(), fingerprintSize);
}

} // namespace korvana::service
