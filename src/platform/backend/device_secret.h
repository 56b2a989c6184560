#pragma once

#include <set>
#include <string>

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

    bool proves(const std::string& key) const { return keys_.contains(key); }
    /// Throws, and changes nothing, when the file cannot be written.
    void setProves(const std::string& key, bool proves);

private:
    std::string secret_;
    std::set<std::string> keys_;
};

} // namespace korvana::backend
