/*
 * Reads the deployment settings from JSON and derives the run's constants from them. The parser
 * looks up each member's name in a table that pairs it with a field, and throws on the first one
 * that does not fit. ConfigVO then keeps a copy of the settings and works out the addresses that
 * depend on more than one of them.
 */
#include "core/vos/config_vo.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <stdexcept>

namespace korvana::core {
namespace {

struct Setting {
    std::string_view name;
    std::string DeploymentSettings::*member;
};

// A field can be set from JSON only through a row here; parse() rejects a name that has none.
constexpr Setting knownSettings[] = {
    {"serviceUrl", &DeploymentSettings::serviceUrl},
    {"contentUrl", &DeploymentSettings::contentUrl},
    {"archiveAccessParameters", &DeploymentSettings::archiveAccessParameters},
    {"timeServiceUrl", &DeploymentSettings::timeServiceUrl},
    {"timeServiceKey", &DeploymentSettings::timeServiceKey},
    {"backendGameId", &DeploymentSettings::backendGameId},
    {"facebookAppId", &DeploymentSettings::facebookAppId},
    {"socialGraphUrl", &DeploymentSettings::socialGraphUrl},
    {"iosAnalyticsKey", &DeploymentSettings::iosAnalyticsKey},
    {"androidAnalyticsKey", &DeploymentSettings::androidAnalyticsKey},
    {"androidBillingPublicKey", &DeploymentSettings::androidBillingPublicKey},
};

// Gives an empty text when no host is set. One trailing slash is dropped because the format adds
// its own, so "host" and "host/" lead to the same address.
std::string utcApiUrl(const DeploymentSettings& settings) {
    std::string_view host = settings.timeServiceUrl;
    if (host.empty())
        return {};
    if (host.ends_with('/'))
        host.remove_suffix(1);
    return fmt::format("{}/?lat=53.7833&lng=0&key={}", host, settings.timeServiceKey);
}

} // namespace

DeploymentSettings DeploymentSettings::parse(std::string_view json) {
    // The parser's own message would quote the text around the fault, and that may be a key.
    const auto object = nlohmann::json::parse(json, nullptr, false);
    // With exceptions turned off the parser returns a discarded value for malformed text. That is
    // no object either, so this test catches broken JSON as well as a valid array or number.
    if (!object.is_object())
        throw std::invalid_argument("the deployment settings are not a JSON object");

    DeploymentSettings settings;
    for (const auto& [name, value] : object.items()) {
        const auto* setting = std::ranges::find(knownSettings, name, &Setting::name);
        if (setting == std::end(knownSettings))
            throw std::invalid_argument(fmt::format("there is no deployment setting \"{}\"", name));
        if (!value.is_string())
            throw std::invalid_argument(fmt::format("the deployment setting \"{}\" must be a text", name));
        // The arrow binds first: it takes the field pointer from the row, which then selects the
        // field in settings. Fields that the JSON leaves out stay empty.
        settings.*setting->member = value.get<std::string>();
    }
    return settings;
}

ConfigVO::ConfigVO(const DeploymentSettings& settings)
    : deployment(settings),
      UTC_API_URL(utcApiUrl(settings)),
      FACEBOOK_APP_ID(settings.facebookAppId),
      SOCIAL_GRAPH_URL(settings.socialGraphUrl.empty() ? settings.serviceUrl + "/sandbox" : settings.socialGraphUrl),
      BACKEND_GAME_ID(settings.backendGameId),
      analytics{settings.iosAnalyticsKey, settings.androidAnalyticsKey},
      iap{settings.androidBillingPublicKey} {}

} // namespace korvana::core
