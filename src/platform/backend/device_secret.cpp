#include "platform/backend/device_secret.h"

#include "platform/backend/exchange.h"
#include "platform/backend/stored_json.h"
#include "platform/runtime/files.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace korvana::backend {

constexpr std::size_t secretBytes = 32;

DeviceSecret::DeviceSecret() : secret_(randomToken(secretBytes)) {
    readStoredJson(file, [this](const nlohmann::json& stored) {
        const std::string secret = stored.at("secret");
        if (secret.size() != secret_.size() || secret.find_first_not_of("0123456789abcdef") != std::string::npos)
            throw std::invalid_argument("not a secret");
        std::vector<std::string> keys;
        for (const std::string& key : stored.at("proves").get<std::vector<std::string>>())
            if (std::ranges::find(keys, key) == keys.end())
                keys.push_back(key);
        keys_ = std::move(keys);
        secret_ = secret;
    });
}

bool DeviceSecret::proves(const std::string& key) const {
    return std::ranges::find(keys_, key) != keys_.end();
}

std::optional<std::string> DeviceSecret::provedLast() const {
    return keys_.empty() ? std::nullopt : std::optional(keys_.back());
}

void DeviceSecret::setProves(const std::string& key, bool proves) {
    if (proves ? provedLast() == key : !this->proves(key))
        return;
    auto keys = keys_;
    std::erase(keys, key);
    if (proves)
        keys.push_back(key);
    runtime::writeFile(file, nlohmann::json{{"secret", secret_}, {"proves", keys}}.dump());
    keys_ = std::move(keys);
}

} // namespace korvana::backend
