#pragma once

#include "core/constants/extension_constants.h"

#include <string>
#include <string_view>

namespace korvana::core {

/// The keys and addresses of a deployment. An empty one turns its feature off or selects the local service.
struct DeploymentSettings {
    std::string serviceUrl;              ///< The record service, as "https://host[:port]".
    std::string contentUrl;              ///< The host of the asset archives.
    std::string archiveAccessParameters; ///< The query that the content host asks of an archive's address.
    std::string timeServiceUrl;
    std::string timeServiceKey;
    std::string backendGameId;
    std::string facebookAppId;
    std::string socialGraphUrl; ///< The social network's graph host; by default the record service's sandbox.
    std::string iosAnalyticsKey;
    std::string androidAnalyticsKey;
    std::string androidBillingPublicKey;

    /// Reads a JSON object whose members are texts named as above. Anything else throws, with the reason.
    static DeploymentSettings parse(std::string_view json);
};

/// The configuration of a run: the fixed file and object names, and what the deployment has set.
struct ConfigVO {
    explicit ConfigVO(const DeploymentSettings& settings = {});

    static constexpr auto APP_SETTINGS_FILE = "appSettings.json";
    static constexpr auto PLAYER_FILE = "playerFile.xml";
    static constexpr auto LOGIN_INFO_FILE = "loginInfo.txt";
    static constexpr auto ASSETS_URL_CONFIG_FILE = "assetsUrlConfig";
    static constexpr auto GENERIC_DATA_FILE = "generic-data";

    const DeploymentSettings deployment;
    const std::string UTC_API_URL; ///< Empty when the deployment names no time service.
    const std::string FACEBOOK_APP_ID;
    const std::string SOCIAL_GRAPH_URL;
    const std::string BACKEND_GAME_ID;
    const AnalyticsConstants analytics;
    const IAPConstants iap;
};

} // namespace korvana::core
