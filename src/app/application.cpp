#include "app/application.h"

#include "app/main_entry.h"
#include "platform/extensions/sandbox/sandbox.h"
#include "platform/runtime/files.h"
#include "service/service.h"

namespace korvana::app {
namespace {

core::DeploymentSettings readSettings(const std::filesystem::path& file) {
    try {
        return file.empty() ? core::DeploymentSettings{} : core::DeploymentSettings::parse(runtime::readPath(file));
    } catch (const std::system_error& error) {
        throw std::runtime_error("The settings " + file.string() + " cannot be read: " + error.code().message() + ".");
    } catch (const std::invalid_argument& error) {
        throw std::runtime_error(file.string() + ": " + error.what() + ".");
    }
}

/// The record service also serves the archives and tells the time, unless the deployment has other hosts for that.
void completeAddresses(core::DeploymentSettings& settings) {
    if (settings.serviceUrl.ends_with('/'))
        settings.serviceUrl.pop_back();
    if (settings.contentUrl.empty())
        settings.contentUrl = settings.serviceUrl + "/content";
    if (settings.timeServiceUrl.empty())
        settings.timeServiceUrl = settings.serviceUrl;
}

} // namespace

Application::Application(const Options& options, Mode mode)
    : windowOptions_{.title = "Korvana Rovuv",
                     .size = options.size,
                     .fullscreen = options.fullscreen,
                     .offscreen = mode == Mode::Headless},
      runtime_({.applicationFolder = options.baked / "app",
                .dataFolder = options.data,
                .platform = options.platform,
                .virtualClock = mode == Mode::Headless}) {
    core::DeploymentSettings settings = readSettings(options.settings);
    // A size that will not do is refused before a window of it flashes up.
    if (!options.fullscreen)
        core::chooseScreen(deviceFrame(options.size));
    if (settings.serviceUrl.empty()) {
        localService_ = std::make_unique<service::Service>(
            options.data / "records.sqlite",
            service::ServiceOptions{.content = options.baked / "host", .gameId = settings.backendGameId});
        settings.serviceUrl = localService_->address();
    }
    completeAddresses(settings);
    const runtime::PixelSize frame = mode == Mode::Window ? window().frameSize() : options.size;
    main_ =
        std::make_unique<Main>(frame, settings, extensions::makeWindowImmersiveMode(frame.width, frame.height).get());
}

Application::~Application() {
    runtime_.finishWrites();
}

void Application::run() {
    runtime_.run(window(), [this] { main_->engine().draw(*window_); });
}

runtime::Window& Application::window() {
    if (!window_)
        window_ = std::make_unique<runtime::Window>(windowOptions_);
    return *window_;
}

} // namespace korvana::app
