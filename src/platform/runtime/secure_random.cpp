/*
 * Draws random bytes through libsodium, which is set up once, on the first draw, and throws when
 * that fails.
 */
#include "platform/runtime/secure_random.h"

#include <sodium.h>

#include <stdexcept>

namespace korvana::runtime {
namespace {

void fill(void* buffer, std::size_t size) {
    // A static is set up once even when several threads arrive together. sodium_init() gives 1
    // when the library was ready already, so only a negative result is a failure.
    static const bool ready = sodium_init() >= 0;
    if (!ready)
        throw std::runtime_error("The system's random source is not available.");
    randombytes_buf(buffer, size);
}

} // namespace

std::string secureRandomBytes(std::size_t count) {
    std::string bytes(count, '\0');
    fill(bytes.data(), count);
    return bytes;
}

SecureRandom::result_type SecureRandom::operator()() const {
    result_type value = 0;
    fill(&value, sizeof value);
    return value;
}

} // namespace korvana::runtime
