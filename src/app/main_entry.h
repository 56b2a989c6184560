#pragma once

#include "core/layout/screen_model.h"
#include "core/view/kv_asset_manager.h"
#include "platform/display/engine.h"
#include "shell/extensions/extensions_manager.h"
#include "shell/shell.h"

namespace korvana::app {

/// A frame of that size on the runtime's platform.
core::DeviceFrame deviceFrame(runtime::PixelSize size);

/// The splash picture of a class's content, which is there once the class has been baked.
std::string splashAddress(const core::ResolutionVO& resolution);
/// Throws, in words for the player, when the content of that class has not been baked.
void requireBakedContent(const core::ResolutionVO& resolution);

/// Writes every uncaught error to the log file for as long as it lives.
class UncaughtErrorLog : public Owner {
public:
    UncaughtErrorLog();
};

/// The game's entry: fixes the screen model, starts the display engine with the shell as its root, and covers the
/// screen with the splash until the shell has something to show.
class Main : public Owner {
public:
    static constexpr std::chrono::milliseconds UI_UPDATE_DELAY{150};

    /// Throws when no design suits the size, and when the content for it has not been baked. Null is no immersive mode.
    Main(runtime::PixelSize fullScreenSize, const core::DeploymentSettings& deployment,
         extensions::IImmersiveMode* immersiveMode, shell::LocalRecords localRecords = {});
    ~Main();

    display::Engine& engine() { return engine_; }
    shell::Shell& shell() { return *shell_; }

private:
    void showSplash();
    void followActivation();

    UncaughtErrorLog errorLog_;
    runtime::PixelSize frameSize_;
    core::ScreenModel screen_;
    core::KVAssetManager assetStores_;
    display::Engine engine_;
    shell::ExtensionsManager extensions_;
    std::shared_ptr<shell::Shell> shell_;
};

} // namespace korvana::app
