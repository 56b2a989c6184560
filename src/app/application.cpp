#include "app/application.h"

#include "app/main_entry.h"
#include "platform/base/diagnostics.h"
#include "platform/extensions/sandbox/sandbox.h"
#include "platform/runtime/files.h"
#include "platform/runtime/work.h"
#include "service/records_copy.h"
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

std::unique_ptr<runtime::FolderLock> lockDataFolder(const std::filesystem::path& folder) {
    if (folder.empty())
        return nullptr;
    try {
        return std::make_unique<runtime::FolderLock>(folder);
    } catch (const runtime::FolderInUse&) {
        throw DataFolderInUse("Another game of Korvana Rovuv is playing on the data folder " + folder.string() +
                              ". Close that one first, or give this one another folder with --data.");
    } catch (const std::system_error& error) {
        throw std::runtime_error("The data folder " + folder.string() +
                                 " cannot be written: " + error.code().message() + ".");
    }
}

} // namespace

/// The service in the game's own process, over the records in the data folder and their last good copy.
struct Application::LocalService : Owner {
    LocalService(std::filesystem::path file, service::ServiceOptions serviceOptions)
        : recordsFile(std::move(file)), options(std::move(serviceOptions)), copy(recordsFile) {}

    /// Opens the records when it can, and serves without them when it cannot. Records that were there before are
    /// copied first, and the copy's check of all of them decides whether they are damaged; the copy takes the place of
    /// the last one beside the game, which does not wait for the disk.
    void open() {
        const bool there = std::filesystem::exists(recordsFile);
        // Records that have gone while their copy stayed are the player's to give up, as damaged ones are.
        missing = !there && !startedAnew && copy.lastGood();
        if (missing)
            return serveWithout("The player records in " + recordsFile.string() + " are missing", true);
        const bool copies = there && !wentBack;
        try {
            if (copies)
                prepareCopy();
            service = std::make_unique<service::Service>(recordsFile, options);
        } catch (const std::runtime_error& error) {
            return serveWithout(error.what(), dynamic_cast<const service::DamagedRecords*>(&error) != nullptr);
        }
        recordsError.reset();
        damaged = false;
        options.port = service->port();
        if (copies && copyPrepared)
            runtime::attempt(*this, {.isWrite = true, .run = [copy = copy](runtime::Job&) { copy.keep(); }},
                             [](const std::optional<runtime::Failure>& failure) {
                                 if (failure)
                                     notCopied(failure->message);
                             });
    }

    /// Holds the address without the records, whose failure is told in the window, where the player can see it. A
    /// port that cannot be had fails here all the same.
    void serveWithout(std::string error, bool damage) {
        recordsError = std::move(error);
        damaged = damage;
        service = std::make_unique<service::Service>(options);
        options.port = service->port();
    }

    /// Only damage stops the start: records that cannot be copied for want of room, say, are still played.
    void prepareCopy() {
        copyPrepared = false;
        try {
            copy.prepare();
            copyPrepared = true;
        } catch (const service::DamagedRecords&) {
            throw;
        } catch (const std::runtime_error& error) {
            notCopied(error.what());
        }
    }

    static void notCopied(const std::string& reason) {
        console("[Korvana Rovuv] The player records are not copied: " + reason);
    }

    std::filesystem::path recordsFile;
    service::ServiceOptions options;
    service::RecordsCopy copy;
    std::unique_ptr<service::Service> service;
    /// What the records last failed with; none once they are used.
    std::optional<std::string> recordsError;
    /// The last failure was the file's damage, or its absence, which the player chooses a way on from.
    bool damaged = false;
    bool missing = false;
    /// The records are their copy, which then is not copied again.
    bool wentBack = false;
    /// The player chose new records over their copy.
    bool startedAnew = false;
    /// The name that the damaged records are set aside as when the player starts anew.
    std::optional<std::filesystem::path> asideAs;
    bool copyPrepared = false;
};

Application::Application(const Options& options, Mode mode)
    : folderLock_(lockDataFolder(options.data)),
      windowOptions_{.title = "Korvana Rovuv",
                     .size = options.size,
                     .fullscreen = options.fullscreen,
                     .offscreen = mode == Mode::Headless},
      runtime_({.applicationFolder = options.baked / "app",
                .dataFolder = options.data,
                .platform = options.platform,
                .virtualClock = mode == Mode::Headless}) {
    core::DeploymentSettings settings = readSettings(options.settings);
    // A size that will not do, or whose art is not there, is refused before a window of it flashes up.
    const runtime::PixelSize screen =
        mode == Mode::Window && options.fullscreen ? runtime::desktopSize() : options.size;
    requireBakedContent(core::chooseScreen(deviceFrame(screen)).resolution);
    shell::LocalRecords localRecords;
    if (settings.serviceUrl.empty()) {
        localService_ = std::make_unique<LocalService>(
            options.data / "records.sqlite",
            service::ServiceOptions{.content = options.baked / "host", .gameId = settings.backendGameId});
        localService_->open();
        settings.serviceUrl = localService_->service->address();
        localRecords = {.open = [this] { openLocalRecords(); },
                        .mend = [this](shell::RecordsWayOn way) { mendLocalRecords(way); }};
    }
    completeAddresses(settings);
    const runtime::PixelSize frame = mode == Mode::Window ? window().frameSize() : options.size;
    main_ = std::make_unique<Main>(
        frame, settings, extensions::makeWindowImmersiveMode(frame.width, frame.height).get(), std::move(localRecords));
    if (window_)
        main_->engine().prepareToDraw();
}

void Application::openLocalRecords() {
    LocalService& local = *localService_;
    if (!local.recordsError)
        return;
    local.service.reset();
    local.open();
    if (!local.recordsError)
        return;
    if (local.damaged) {
        // Chosen now, so that the player is told the name that starting anew then gives it.
        local.asideAs = local.missing ? std::nullopt : std::optional(local.copy.asideName());
        throw shell::DamagedRecordsError(
            *local.recordsError,
            {.lastGoodCopy = local.copy.lastGood(),
             .missing = local.missing,
             .setAsideAs = local.asideAs ? std::vector{*local.asideAs} : std::vector<std::filesystem::path>()});
    }
    throw shell::StartUpError(*local.recordsError, windowMessage(*local.recordsError, local.recordsFile.string()));
}

void Application::mendLocalRecords(shell::RecordsWayOn way) {
    LocalService& local = *localService_;
    if (!local.damaged)
        return;
    // The file is not open: its service was never made.
    if (way == shell::RecordsWayOn::BackToCopy) {
        local.copy.goBack();
        local.wentBack = true;
        console("[Korvana Rovuv] The damaged player records are set aside, and their last good copy is used");
    } else {
        local.copy.setAside(local.asideAs);
        local.startedAnew = true;
        console("[Korvana Rovuv] The damaged player records are set aside, and new ones are made");
    }
}

void playInWindow(Options options, const StartUpProblemTeller& tell) {
    std::unique_ptr<Application> application;
    try {
        if (options.data.empty())
            options.data = defaultDataFolder();
        application = std::make_unique<Application>(options, Application::Mode::Window);
    } catch (const std::exception& error) {
        tell(error.what());
        throw;
    }
    application->run();
}

Application::~Application() {
    runtime_.finishWrites();
}

void Application::run() {
    runtime_.run(window(), [this] { main_->engine().draw(*window_); });
}

runtime::Window& Application::window() {
    if (!window_) {
        window_ = std::make_unique<runtime::Window>(windowOptions_);
        // The driver compiles its first code while the game starts, and not in a frame.
        if (main_)
            main_->engine().prepareToDraw();
    }
    return *window_;
}

} // namespace korvana::app
