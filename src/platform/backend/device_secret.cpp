#include "platform/backend/device_secret.h"

#include "platform/backend/exchange.h"
#include "platform/backend/stored_json.h"
#include "platform/runtime/files.h"

#include <nlohmann/json.hpp>

namespace korvana::backend {

constexpr std::size_t secretBytes = 32;

DeviceSecret::DeviceSecret() : secret_(randomToken(secretBytes)) {
    readStoredJson(file, [this](const nlohmann::json& stored) {
        const std::string secret = stored.at("secret");
        if (secret.size() != secret_.size() || secret.find_first_not_of("0123456789abcdef") != std::string::npos)
            throw std::invalid_argument("not a secret");
        keys_ = stored.at("proves").get<std::set<std::string>>();
        secret_ = secret;
    });
}

void DeviceSecret::setProves(const std::string& key, bool proves) {
    if (keys_.contains(key) == proves)
        return;
    auto keys = keys_;
    if (proves)
        keys.insert(key);
    else
        keys.erase(key);
    runtime::writeFile(file, nlohmann::json{{"secret", secret_}, {"proves", keys}}.dump());
    keys_ = std::move(keys);
}

} // namespace korvana::backend
