#pragma once

#include "platform/extensions/social_network.h"
#include "platform/extensions/store_billing.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace korvana::extensions {

/// What the rating prompt says, and when it is due.
struct RatePromptSettings {
    std::string iosAppId;
    std::string title;
    std::string message;
    std::string rateNow;
    std::string askLater;
    std::string neverAsk;
    int minLaunchCount = 0;
    int minCustomEventCount = 0;
    int minDaysSinceFirstLaunch = 0;
    int minDaysSinceAskLater = 0;
};

/// Asks the player to rate the game.
class IRatePrompt {
public:
    virtual ~IRatePrompt() = default;

    virtual void create(RatePromptSettings settings) = 0;

    /// Counts a launch, and shows the prompt when it is due.
    virtual void applicationLaunched() = 0;
};

/// Usage analytics. Events are dropped until a session has been started.
class IAnalytics {
public:
    using Properties = std::map<std::string, std::string>;

    virtual ~IAnalytics() = default;

    virtual void setKeys(const std::string& iosKey, const std::string& androidKey) = 0;
    virtual void setLogging(bool enabled) = 0;
    virtual void startSession() = 0;
    virtual void logEvent(std::string_view name, const Properties& properties) = 0;
};

/// Android's full screen without the system's bars.
class IImmersiveMode {
public:
    virtual ~IImmersiveMode() = default;

    virtual bool isImmersiveModeSupported() const = 0;
    virtual void enter() = 0;
    virtual int immersiveWidth() const = 0;
    virtual int immersiveHeight() const = 0;
};

/// The extensions that a device offers once the display has started. One that the device does not support is null.
struct Extensions {
    std::unique_ptr<IStoreBilling> billing;
    std::unique_ptr<ISocialNetwork> social;
    std::unique_ptr<IRatePrompt> ratePrompt;
    std::unique_ptr<IAnalytics> analytics;
};

} // namespace korvana::extensions
