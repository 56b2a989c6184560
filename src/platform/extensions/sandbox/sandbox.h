#pragma once

#include "platform/display/stage.h"
#include "platform/extensions/extensions.h"

#include <vector>

/// Extensions for a device that has no store and no social network. Their dialogs open on top of the given stage, which
/// must outlive them, and say that they are a sandbox: no money moves and no outside network is asked.
namespace korvana::extensions {

/// Something that the sandbox store sells.
struct SandboxProduct {
    std::string productId;
    std::string title;
    std::string price;
};

/// Asks to confirm ("sandbox-buy") or cancel ("sandbox-cancel"). Its inventory is a file in application storage.
std::unique_ptr<IStoreBilling> makeSandboxBilling(display::Stage& stage, std::vector<SandboxProduct> catalogue);

/// Offers the test accounts of the sandbox network at `graphHost` ("sandbox-account-1" and so on, "sandbox-cancel").
std::unique_ptr<ISocialNetwork> makeSandboxSocialNetwork(display::Stage& stage, std::string graphHost);

/// Keeps its counts in application storage. Its buttons are "rate-now", "rate-later" and "rate-never".
std::unique_ptr<IRatePrompt> makeRatePrompt(display::Stage& stage);

/// Appends events to "analytics.jsonl" in application storage, and sends them nowhere.
std::unique_ptr<IAnalytics> makeLocalAnalytics();

/// A window has no system bars to hide, so its immersive size is the one that it has.
std::unique_ptr<IImmersiveMode> makeWindowImmersiveMode(int width, int height);

} // namespace korvana::extensions
