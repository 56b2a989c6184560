#include "platform/backend/device_secret.h"

#include "platform/backend/exchange.h"
#include "platform/backend/stored_json.h"
#include "platform/base/diagnostics.h"
#include "platform/runtime/files.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace korvana::backend {

constexpr std::size_t secretBytes = 32;

/// Written beside the keys since they are kept in the order in which they were last proved. Older files kept them
/// sorted.
constexpr auto orderMember = "order";
constexpr auto lastProvedLast = "last proved last";

DeviceSecret::DeviceSecret() : secret_(randomToken(secretBytes)) {
    readStoredJson(file, [this](const nlohmann::json& stored) {
        const std::string secret = stored.at("secret");
        if (secret.size() != secret_.size() || secret.find_first_not_of("0123456789abcdef") != std::string::npos)
            throw std::invalid_argument("not a secret");
        secret_ = secret;
        kept_ = true;
        const auto proved = stored.find("proves");
        if (proved == stored.end() || !proved->is_array() ||
            !std::ranges::all_of(*proved, [](const nlohmann::json& key) { return key.is_string(); })) {
            // The service still knows what the secret proves.
            console(std::string(file) + " names its players in a damaged list, which is left out; the secret is kept");
            return;
        }
        for (const std::string key : *proved)
            if (std::ranges::find(keys_, key) == keys_.end())
                keys_.push_back(key);
        const auto order = stored.find(orderMember);
        ordered_ = (order != stored.end() && *order == lastProvedLast) || keys_.size() < 2;
    });
}

bool DeviceSecret::proves(const std::string& key) const {
    return std::ranges::find(keys_, key) != keys_.end();
}

std::optional<std::string> DeviceSecret::provedLast() const {
    return keys_.empty() || !ordered_ ? std::nullopt : std::optional(keys_.back());
}

void DeviceSecret::setProves(const std::string& key, bool proves) {
    if (proves ? provedLast() == key : !this->proves(key))
        return;
    // Of names in no known order, only one that is proved now would be known to be the last: the others are left to
    // the service, which still knows what the secret proves.
    auto keys = ordered_ ? keys_ : std::vector<std::string>();
    std::erase(keys, key);
    if (proves)
        keys.push_back(key);
    runtime::writeFile(file,
                       nlohmann::json{{"secret", secret_}, {"proves", keys}, {orderMember, lastProvedLast}}.dump());
    keys_ = std::move(keys);
    kept_ = true;
    ordered_ = true;
}

} // namespace korvana::backend
