#pragma once

#include <string>

namespace korvana::core {

/// The rating prompt's store id, texts and thresholds.
struct RatePromptConstants {
    static constexpr auto IOS_APP_ID = "482615937";
    static constexpr auto TITLE = "Rate Korvana Rovuv";
    static constexpr auto MESSAGE = "Love spinning in Korvana slots? Please take a moment to rate us. Thanks!";
    static constexpr auto RATE_NOW = "Rate Now";
    static constexpr auto ASK_LATER = "Ask Me Later";
    static constexpr auto NEVER_ASK = "Don't ask again";
    static constexpr int MIN_LAUNCH_COUNT = 3;
    static constexpr int MIN_CUSTOM_EVENT_COUNT = 0;
    static constexpr int MIN_DAYS_LAUNCH_COUNT = 0;
    static constexpr int MIN_DAYS_NOT_NOW_COUNT = 1;
};

/// The usage-analytics event names, and the deployment's keys (see `ConfigVO::analytics`).
struct AnalyticsConstants {
    static constexpr auto BASIC_ASSETS_DOWNLOAD_START = "Basic Assets Download Begin";
    static constexpr auto BASIC_ASSETS_DOWNLOAD_FAILED_WITH_ERROR = "Basic Assets Download Failed With Error";
    static constexpr auto BASIC_ASSETS_DOWNLOAD_FINISHED_SUCCESSFULLY = "Basic Assets Download Finished Successfully";
    /// Its value is the name of the operating system, not an identifier of the device.
    static constexpr auto PROPERTIES_DEVICE_ID_KEY = "deviceID";

    std::string IOS_API_KEY;
    std::string ANDROID_API_KEY;
};

/// The deployment's key for store billing (see `ConfigVO::iap`).
struct IAPConstants {
    std::string ANDROID_IAB_PUBLIC_KEY;
};

} // namespace korvana::core
