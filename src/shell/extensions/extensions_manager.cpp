/*
 * Guards the start of each native extension and hands the started ones out. An initialize call
 * first checks that the device has the extension, then starts it and answers whether it can be
 * used; billing() and socialNetwork() are meant for use after a true answer. The static operations
 * share the flags and the configuration of the one living manager, so that manager must exist
 * before any of them is called. For a desktop, sandboxExtensions() builds the set that the
 * constructor takes.
 */
#include "shell/extensions/extensions_manager.h"

#include "core/services/device_capabilities.h"
#include "platform/base/diagnostics.h"
#include "platform/extensions/sandbox/sandbox.h"
#include "platform/runtime/number_formatter.h"
#include "shell/packages/coin_packages.h"

namespace korvana::shell {
namespace {

void trace(const std::string& line) {
    console("[Korvana Rovuv] " + line);
}

// Turns a missing extension into a std::logic_error instead of a null dereference: reaching this
// without the extension means that the caller ignored a false answer.
template <class Extension>
Extension& present(const std::unique_ptr<Extension>& extension) {
    if (!extension)
        throw std::logic_error("The device does not support this extension");
    return *extension;
}

} // namespace

ExtensionsManager::ExtensionsManager(extensions::Extensions extensions, const core::ConfigVO& config)
    : extensions_(std::move(extensions)), config_(config) {}

// Calls back exactly once on the paths that answer at once: either in the early return or in the
// last line. A failed start leaves the flag false, so a later call tries again.
void ExtensionsManager::initializeInAppPurchase(const Owner& owner, std::function<void(bool)> callback) {
    ExtensionsManager& self = instance();
    if (self.isIAPInitialized_)
        return callback(true);

    if (core::DeviceCapabilities::isiOS()) {
        self.startIosBilling();
    } else if (!self.extensions_.billing) {
        trace("Android billing is not supported");
    } else {
        // Returning here skips the last line, which would otherwise answer false before the
        // service has reported. The lambda takes its own copy of the callback, as it can run after
        // this call has ended.
        return billing().start(owner, self.config_.iap.ANDROID_IAB_PUBLIC_KEY, [&self, callback](bool ready) {
            if (ready)
                self.isIAPInitialized_ = true;
            else
                trace("The billing service failed to start");
            callback(ready);
        });
    }
    callback(self.isIAPInitialized_);
}

// Only sets the flag and reports; the caller passes the result on. A store that is present but not
// available counts as not started, and is asked again at the next call.
void ExtensionsManager::startIosBilling() {
    if (!extensions_.billing)
        trace("The iOS store is not supported");
    else if (!extensions_.billing->isAvailable())
        trace("The iOS store is supported but not available");
    else
        isIAPInitialized_ = true;
}

bool ExtensionsManager::initializeRatePrompt() {
    using Rate = core::RatePromptConstants;
    ExtensionsManager& self = instance();
    if (!self.extensions_.ratePrompt) {
        // The flag stays false on this path, so the return below answers false.
        trace("The rating prompt is not supported");
    } else if (!std::exchange(self.isRatePromptInitialized_, true)) {
        // std::exchange sets the flag and yields its old value, so only the first call gets here;
        // later calls just answer true.
        ratePrompt()->create({Rate::IOS_APP_ID, Rate::TITLE, Rate::MESSAGE, Rate::RATE_NOW, Rate::ASK_LATER,
                              Rate::NEVER_ASK, Rate::MIN_LAUNCH_COUNT, Rate::MIN_CUSTOM_EVENT_COUNT,
                              Rate::MIN_DAYS_LAUNCH_COUNT, Rate::MIN_DAYS_NOT_NOW_COUNT});
    }
    return self.isRatePromptInitialized_;
}

bool ExtensionsManager::initializeAnalytics() {
    ExtensionsManager& self = instance();
    const auto& analytics = self.extensions_.analytics;
    if (!analytics) {
        trace("Analytics is not supported");
    } else if (!std::exchange(self.isAnalyticsInitialized_, true)) {
        // The keys are set before the session starts, and all three steps run only on the first
        // call.
        analytics->setKeys(self.config_.analytics.IOS_API_KEY, self.config_.analytics.ANDROID_API_KEY);
        analytics->setLogging(true);
        analytics->startSession();
    }
    return self.isAnalyticsInitialized_;
}

bool ExtensionsManager::initializeFacebook() {
    const auto& social = instance().extensions_.social;
    if (!social) {
        trace("Social Network Library not supported");
        return false;
    }
    // The library can be there without Facebook support, so both are checked before the app id is
    // handed over.
    if (!social->isFacebookSupported()) {
        trace("Facebook not supported");
        return false;
    }
    social->initFacebook(instance().config_.FACEBOOK_APP_ID);
    return true;
}

extensions::IStoreBilling& ExtensionsManager::billing() {
    return present(instance().extensions_.billing);
}

extensions::ISocialNetwork& ExtensionsManager::socialNetwork() {
    return present(instance().extensions_.social);
}

extensions::Extensions sandboxExtensions(display::Stage& stage, const core::ConfigVO& config) {
    const runtime::NumberFormatter numbers;
    std::vector<extensions::SandboxProduct> catalogue;
    // The sandbox store lists the same packages as the shop, in the same order, under the same
    // product ids and with the coin total as the title.
    for (const CoinPackage& package : coinPackages) {
        catalogue.push_back({std::string(package.productId), numbers.formatNumber(package.finalCoins()) + " Coins",
                             std::string(package.displayPrice)});
    }
    return {.billing = extensions::makeSandboxBilling(stage, std::move(catalogue)),
            .social = extensions::makeSandboxSocialNetwork(stage, config.SOCIAL_GRAPH_URL),
            .ratePrompt = extensions::makeRatePrompt(stage),
            .analytics = extensions::makeLocalAnalytics()};
}

} // namespace korvana::shell
