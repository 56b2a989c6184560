/*
 * Feeds bytes to libsodium's keyed BLAKE2b piece by piece and writes the result as hexadecimal
 * digits.
 */
#include "platform/runtime/digest.h"

#include <sodium.h>

#include <array>

namespace korvana::runtime {
namespace {

// The length goes into the hash itself, so another one changes all the digits and not just their
// number.
constexpr std::size_t digestBytes = 16;

} // namespace

struct Digest::State {
    crypto_generichash_state hash{};
};

Digest::Digest(std::string_view purpose) : state_(std::make_unique<State>()) {
    // Picks the fastest implementation of the hash, whose digest is the same with each.
    [[maybe_unused]] static const int ready = sodium_init();
    crypto_generichash_init(&state_->hash, reinterpret_cast<const unsigned char*>(purpose.data()), purpose.size(),
                            digestBytes);
}

Digest::~Digest() = default;

// Only the sequence of bytes counts: adding "ab" and then "c" gives the digest of "abc".
void Digest::add(std::string_view bytes) {
    crypto_generichash_update(&state_->hash, reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
}

std::string Digest::hex() {
    std::array<unsigned char, digestBytes> digest{};
    crypto_generichash_final(&state_->hash, digest.data(), digest.size());
    std::string digits(2 * digest.size(), '\0');
    // Room for 33 characters: the 32 digits and a closing zero, which falls on the string's own
    // terminator.
    sodium_bin2hex(digits.data(), digits.size() + 1, digest.data(), digest.size());
    return digits;
}

std::string digestOf(std::string_view purpose, std::string_view bytes) {
    Digest digest(purpose);
    digest.add(bytes);
    return digest.hex();
}

} // namespace korvana::runtime
