#pragma once

#include <optional>
#include <string>
#include <vector>

namespace korvana::backend {

/// The device's random secret, and the records for which the service takes it as a proof. Both are kept in a file that
/// only its owner can read. The service knows only the secret's hash.
class DeviceSecret {
public:
    static constexpr auto file = "app-storage:/deviceSecret.json";

    /// Reads the file, or draws a new secret, which is written together with the first record that it proves.
    DeviceSecret();

    /// Never log it.
    const std::string& value() const { return secret_; }

    bool proves(const std::string& key) const;
    /// Of the records that it proves, the one that was proved last: the player whom the device played last as its own.
    std::optional<std::string> provedLast() const;
    /// A record that is proved again becomes the last. Throws, and changes nothing, when the file cannot be written.
    void setProves(const std::string& key, bool proves);

private:
    std::string secret_;
    /// In the order in which they were last proved.
    std::vector<std::string> keys_;
};

} // namespace korvana::backend
