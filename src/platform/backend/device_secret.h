#pragma once

#include <optional>
#include <string>
#include <vector>

namespace korvana::backend {

/// The device's random secret, and the records for which the service takes it as a proof. Both are kept in a file that
/// only its owner can read. The service knows only the secret's hash. The secret is the proof; the keys beside it are
/// only names, and a damaged list of them leaves the secret as it is.
class DeviceSecret {
public:
    static constexpr auto file = "app-storage:/deviceSecret.json";

    /// Reads the file, or draws a new secret, which is written together with the first record that it proves.
    DeviceSecret();

    /// Never log it.
    const std::string& value() const { return secret_; }

    /// The secret was read from the file, so the service may know it.
    bool isKept() const { return kept_; }

    bool proves(const std::string& key) const;
    /// Of the records that it proves, the one that was proved last: the player whom the device played last as its own.
    /// None when the file does not tell: it names several, and was written before it kept them in that order.
    std::optional<std::string> provedLast() const;
    /// A record that is proved again becomes the last. Throws, and changes nothing, when the file cannot be written.
    void setProves(const std::string& key, bool proves);

private:
    std::string secret_;
    bool kept_ = false;
    /// In the order in which they were last proved, when `ordered_`.
    std::vector<std::string> keys_;
    bool ordered_ = true;
};

} // namespace korvana::backend
