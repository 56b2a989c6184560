#pragma once

#include "core/utilities/single_instance.h"
#include "core/vos/config_vo.h"
#include "platform/extensions/extensions.h"

namespace korvana::display {
class Stage;
}

namespace korvana::shell {

/// Starts the native extensions, each when it is first needed and at most once. One that the device does not support
/// is reported on the console and answered with false. The static operations reach the one manager that lives.
class ExtensionsManager : public core::SingleInstance<ExtensionsManager> {
public:
    static constexpr auto CLASS_NAME = "ExtensionsManager";

    ExtensionsManager(extensions::Extensions extensions, const core::ConfigVO& config);

    /// Answers at once, except while Android's billing service has yet to start.
    static void initializeInAppPurchase(const Owner& owner, std::function<void(bool ready)> callback);
    static bool initializeRatePrompt();
    static bool initializeAnalytics();
    static bool initializeFacebook();

    // Each is there once its start has answered true.
    static extensions::IStoreBilling& billing();
    static extensions::ISocialNetwork& socialNetwork();

    // Each is null on a device that does not support it.
    static extensions::IRatePrompt* ratePrompt() { return instance().extensions_.ratePrompt.get(); }
    static extensions::IAnalytics* analytics() { return instance().extensions_.analytics.get(); }

private:
    void startIosBilling();

    extensions::Extensions extensions_;
    core::ConfigVO config_;
    bool isIAPInitialized_ = false;
    bool isRatePromptInitialized_ = false;
    bool isAnalyticsInitialized_ = false;
};

/// The extensions of a desktop: the sandbox store with the shop's packages, the sandbox social network, the rating
/// prompt and local analytics. Their dialogs open on the stage, which must outlive them.
extensions::Extensions sandboxExtensions(display::Stage& stage, const core::ConfigVO& config);

} // namespace korvana::shell
