/*
 * Builds the running game around one display engine: the frame size fixes the screen model, whose
 * choice sets the asset scale, the stage's viewport and the folder of the splash picture. The
 * shell joins the stage last, once the splash and the activation listeners are in place, and the
 * destructor disposes of it before the other members go. Uncaught errors are meanwhile written to
 * the log file with their type.
 */
#include "app/main_entry.h"

#include "app/modules.h"
#include "core/services/device_capabilities.h"
#include "core/services/file_system_service.h"
#include "platform/base/diagnostics.h"
#include "platform/base/throw_trace.h"
#include "platform/display/image.h"
#include "shell/events/session_events.h"

#include <cxxabi.h>
#include <fmt/core.h>

namespace korvana::app {
namespace {

using core::DeviceCapabilities;
using runtime::RuntimeEventType;

// Call this only while an exception is being handled: with none, the type pointer is null.
std::string thrownTypeName() {
    const char* const mangled = abi::__cxa_current_exception_type()->name();
    // __cxa_demangle allocates the name with malloc, so it is released with free. A null result
    // falls back on the mangled name.
    const std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(mangled, nullptr, nullptr, nullptr),
                                                           &std::free);
    return name ? name.get() : mangled;
}

/// A thrown text or number as itself, and anything else by the name of its type.
std::string thrownValue() {
    try {
        // Rethrows the exception in flight so that the handlers can sort it by type; with none in
        // flight this would end the program.
        throw;
    } catch (const std::string& text) {
        return text;
    } catch (const char* text) {
        return text;
    } catch (int number) {
        return fmt::format("{}", number);
    } catch (unsigned number) {
        return fmt::format("{}", number);
    } catch (long number) {
        return fmt::format("{}", number);
    } catch (unsigned long number) {
        return fmt::format("{}", number);
    } catch (double number) {
        return fmt::format("{}", number);
    } catch (...) {
        // Handlers do not convert numbers, so a thrown float is not caught as a double: it ends
        // here and is told by its type.
        return thrownTypeName();
    }
}

/// An error that was thrown is reported while it is still being handled, which tells its kind.
std::string logEntry(const std::string& message) {
    const auto entry = [&message](const std::string& value, const std::string& kind) {
        return fmt::format("error: {} && msg: {}\n{}\n", value, message, kind);
    };
    // A message can arrive with no exception in flight, and the bare throw below would then call
    // std::terminate.
    if (!std::current_exception())
        return entry(message, "error type is ErrorEvent");
    try {
        throw;
    } catch (const std::exception&) {
        // A std::runtime_error with the message "no room" starts the entry with "error:
        // std::runtime_error: no room && msg: no room".
        return entry(thrownTypeName() + ": " + message, "stack trace: " + currentThrowTrace().value_or("not kept"));
    } catch (...) {
        return entry(thrownValue(), "something else: " + thrownTypeName());
    }
}

constexpr auto splashName = "bkg-splash-screen";

// The immersive size is read only after enter(). Everywhere but on Android with a supported mode,
// the size passed in stands.
runtime::PixelSize enterImmersiveMode(runtime::PixelSize fullScreenSize, extensions::IImmersiveMode* immersive) {
    if (!DeviceCapabilities::isAndroid() || !immersive || !immersive->isImmersiveModeSupported())
        return fullScreenSize;
    immersive->enter();
    return {immersive->immersiveWidth(), immersive->immersiveHeight()};
}

} // namespace

core::DeviceFrame deviceFrame(runtime::PixelSize size) {
    return {static_cast<double>(size.width), static_cast<double>(size.height), DeviceCapabilities::isiOS()};
}

// Main declares its log as the first member, so it listens before the engine and the shell are
// built and goes after them.
UncaughtErrorLog::UncaughtErrorLog() {
    diagnostics().listen(DiagnosticEventType::UNCAUGHT_ERROR, *this,
                         [](const std::string& message) { core::FileLogWriter::log(logEntry(message)); });
}

// The members are built in the order of their declaration, which matters: each size or model feeds
// the next. `immersiveMode` is used for the frame size alone and is not kept, so a caller's
// temporary is enough.
Main::Main(runtime::PixelSize fullScreenSize, const core::DeploymentSettings& deployment,
           extensions::IImmersiveMode* immersiveMode, shell::LocalRecords localRecords)
    : frameSize_(enterImmersiveMode(fullScreenSize, immersiveMode)),
      screen_(deviceFrame(frameSize_)),
      assetStores_(screen_.choice().resolution.scaleFactor),
      engine_(frameSize_),
      extensions_(shell::sandboxExtensions(engine_.stage(), core::ConfigVO(deployment)), core::ConfigVO(deployment)),
      shell_(
          make<shell::Shell>(shell::ShellSetup{deployment, lobbyModule(), machineModules(), std::move(localRecords)})) {
    display::Stage& stage = engine_.stage();
    const core::StageRect& viewport = screen_.choice().viewport;
    stage.viewport = {viewport.x, viewport.y, viewport.width, viewport.height};
    stage.stageWidth = core::DesignStageManager::instance().stageWidth();
    stage.stageHeight = core::DesignStageManager::instance().stageHeight();

    showSplash();
    followActivation();
    shell::ExtensionsManager::initializeAnalytics();
    Turn::run([&] { stage.addChild(shell_); });
}

// std::exchange clears the member first, and the temporary it returns keeps the shell alive until
// dispose() has returned.
Main::~Main() {
    // While the stores and the screen model that the views use are still there.
    Turn::run([this] { std::exchange(shell_, nullptr)->dispose(); });
}

// The splash picture stands for the whole class: no other file is looked for.
void requireBakedContent(const core::ResolutionVO& resolution) {
    if (!runtime::exists(splashAddress(resolution)))
        throw std::runtime_error(fmt::format("The game's art for this screen ({}) has not been baked. Start the game "
                                             "with ./play, or bake it first with korvana-bake --class {}.",
                                             resolution.identifier, resolution.identifier));
}

std::string splashAddress(const core::ResolutionVO& resolution) {
    return "app:/assets/preloader/images/" + resolution.folder() + "/" + splashName + ".png";
}

void Main::showSplash() {
    const core::ResolutionVO& resolution = screen_.choice().resolution;
    // Immersive mode can change the frame size, and with it the class chosen, so the final choice
    // is checked here.
    requireBakedContent(resolution);
    const display::Texture picture(display::Bitmap::decode(runtime::readFile(splashAddress(resolution))),
                                   resolution.scaleFactor, splashName);
    const Weak splash(engine_.nativeOverlay().add<display::Image>(picture));
    // The splash stays for another 150 ms after the preloader is added, and is then disposed of.
    engine_.events().listen(shell::ApplicationEventType::PRE_LOADER_ADDED, *splash, [splash] {
        runtime::setTimeout(*splash, UI_UPDATE_DELAY, [splash] { splash->dispose(); });
    });
}

void Main::followActivation() {
    runtime::events().listen(RuntimeEventType::DEACTIVATE, *this, [this] { engine_.stop(); });
    runtime::events().listen(RuntimeEventType::ACTIVATE, *this, [this] { engine_.start(); });
}

} // namespace korvana::app
