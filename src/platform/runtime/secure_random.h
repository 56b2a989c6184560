#pragma once

#include <cstddef>
#include <cstdint>
#include <limits>
#include <string>

/// The system's secure random source. It needs no Runtime and serves any thread.
namespace korvana::runtime {

std::string secureRandomBytes(std::size_t count);

/// The source as a generator for std::shuffle and the standard distributions.
struct SecureRandom {
    using result_type = std::uint64_t;
    static constexpr result_type min() { return 0; }
    static constexpr result_type max() { return std::numeric_limits<result_type>::max(); }
    result_type operator()() const;
};

} // namespace korvana::runtime
