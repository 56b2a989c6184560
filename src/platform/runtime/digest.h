#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace korvana::runtime {

/// A check of bytes, so that a changed one shows when they are read back: 32 small hexadecimal digits of BLAKE2b,
/// taken as the bytes go by. A purpose keys it, so that no check is another one's of the same bytes. It guards against
/// damage, not against anybody. It needs no Runtime and serves any thread.
class Digest {
public:
    explicit Digest(std::string_view purpose = {});
    ~Digest();
    Digest(const Digest&) = delete;
    Digest& operator=(const Digest&) = delete;

    void add(std::string_view bytes);
    /// The digits of what was added. Once.
    std::string hex();

private:
    struct State;
    std::unique_ptr<State> state_;
};

/// The digest of these bytes under that purpose.
std::string digestOf(std::string_view purpose, std::string_view bytes);

} // namespace korvana::runtime
