#include "app/application.h"

#include "app/main_entry.h"
#include "platform/extensions/sandbox/sandbox.h"
#include "platform/runtime/files.h"
#include "service/service.h"
#include "shell/host/start_up.h"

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

/// The file's path, and what to do, have lines of their own, so that a long path does not shrink the rest.
std::string windowMessage(std::string message, const std::string& file) {
    if (const auto at = message.find(' ' + file + ": "); at != std::string::npos) {
        message[at] = '\n';
        message[at + file.size() + 2] = '\n';
    }
    if (const auto at = message.rfind(". "); at != std::string::npos)
        message[at + 1] = '\n';
    return message + ". Then try again... ";
}

} // namespace

struct Application::LocalService {
    std::filesystem::path recordsFile;
    service::ServiceOptions options;
    std::unique_ptr<service::Service> service;
    /// What the records last failed with; none once they are used.
    std::optional<std::string> recordsError;
};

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
    std::function<void()> openRecords;
    if (settings.serviceUrl.empty()) {
        localService_ = std::make_unique<LocalService>(
            LocalService{.recordsFile = options.data / "records.sqlite",
                         .options = {.content = options.baked / "host", .gameId = settings.backendGameId}});
        LocalService& local = *localService_;
        try {
            local.service = std::make_unique<service::Service>(local.recordsFile, local.options);
        } catch (const std::runtime_error& error) {
            // Told in the window, where the player can see it. A port that cannot be had fails here all the same.
            local.recordsError = error.what();
            local.service = std::make_unique<service::Service>(local.options);
        }
        settings.serviceUrl = local.service->address();
        openRecords = [this] { openLocalRecords(); };
    }
    completeAddresses(settings);
    const runtime::PixelSize frame = mode == Mode::Window ? window().frameSize() : options.size;
    main_ = std::make_unique<Main>(frame, settings,
                                   extensions::makeWindowImmersiveMode(frame.width, frame.height).get(), openRecords);
}

void Application::openLocalRecords() {
    LocalService& local = *localService_;
    if (!local.recordsError)
        return;
    local.options.port = local.service->port();
    local.service.reset();
    try {
        local.service = std::make_unique<service::Service>(local.recordsFile, local.options);
        local.recordsError.reset();
    } catch (const std::runtime_error& error) {
        local.recordsError = error.what();
        local.service = std::make_unique<service::Service>(local.options);
        throw shell::StartUpError(*local.recordsError, windowMessage(*local.recordsError, local.recordsFile.string()));
    }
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
