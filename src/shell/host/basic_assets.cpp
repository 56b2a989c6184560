#include "shell/host/basic_assets.h"

#include "platform/base/diagnostics.h"
#include "platform/runtime/clock.h"
#include "platform/runtime/files.h"
#include "platform/runtime/runtime.h"
#include "shell/events/load_events.h"
#include "shell/events/session_events.h"
#include "shell/extensions/extensions_manager.h"
#include "shell/host/start_up.h"

#include <algorithm>

namespace korvana::shell {
namespace {

using core::AnalyticsConstants;
using Download = BasicAssetsDownloadEventType;

void logEvent(std::string_view name) {
    if (extensions::IAnalytics* const analytics = ExtensionsManager::analytics())
        analytics->logEvent(name, {{AnalyticsConstants::PROPERTIES_DEVICE_ID_KEY, runtime::operatingSystem()}});
}

/// Runs again after a download, so that what is on the device decides, and not the download's own word.
class FirstTimeSetupCommand : public StartUpStep {
public:
    explicit FirstTimeSetupCommand(mvc::Injector& injector)
        : assets_(injector.create<IApplicationAssetsService>()), records_(injector.get<LocalRecords>()) {}

    void execute() {
        if (records_.open)
            records_.open();
        if (assets_->areAppAssetsPresentLocally())
            return dispatch(ApplicationEventType::FIRST_TIME_SETUP_DONE);
        hold();
        for (const Event<>& end : {Download::COMPLETED, Download::ERROR, Download::DISK_SPACE_NOT_AVAIL})
            listen(end, [this] { release(); });
        assets_->startDownloading();
    }

private:
    std::shared_ptr<IApplicationAssetsService> assets_;
    const LocalRecords& records_;
};

/// The player's choice on damaged records, which is then used as the start begins again. A choice that cannot be
/// carried out is told as any failure of the start.
template <RecordsWayOn way>
class MendRecordsCommand : public StartUpStep {
public:
    explicit MendRecordsCommand(mvc::Injector& injector) : records_(injector.get<LocalRecords>()) {}

    void execute() {
        if (records_.mend)
            records_.mend(way);
        dispatch(ApplicationEventType::FIRST_TIME_SETUP_REQUEST);
    }

private:
    const LocalRecords& records_;
};

/// The lobby loads its part of the basic assets itself, when it opens: when a file of it cannot be read or used, the
/// basic assets are fetched again as for the shell's own.
struct FetchDamagedLobbyAssetsCommand : mvc::Command {
    void execute(const std::string& reason) {
        if (!injector().create<IApplicationAssetsService>()->downloadDamagedAppAssetsAgain(reason))
            console("[ Korvana Rovuv ] The lobby cannot be shown: " + reason);
    }
};

} // namespace

ApplicationAssetsService::ApplicationAssetsService(mvc::Injector& injector)
    : basicAssets_(injector.get<core::BasicAssetsURLConfigModel>()),
      shellLocations_(injector.get<AssetsLocationConfigModel>()),
      lobbyLocations_(injector.get<core::LobbyAssetsLocationConfigModel>()),
      damaged_(injector.get<DamagedAppAssetsModel>()),
      files_(injector.create<core::FileSystemService>()) {}

bool ApplicationAssetsService::areAppAssetsPresentLocally() const {
    // The downloaded assets of every class share one folder: those of another class are fetched anew, and go.
    return files_->isFileExistsAt(shellLocations_.getImageDirForShellAssets()) &&
           files_->isFileExistsAt(lobbyLocations_.getImageDirForLobbyAssets());
}

bool ApplicationAssetsService::isDiskSpaceAvailableForAppAssets() const {
    return files_->spaceAvailableOnWritableDirectory() > basicAssets_.findDiskSpaceReq();
}

bool ApplicationAssetsService::downloadDamagedAppAssetsAgain(const std::string& reason) {
    const std::string& folder = basicAssets_.fetchBasicAssetsLocationOnDisk();
    if (damaged_.setAside || !folder.starts_with("app-storage:"))
        return false;
    damaged_.setAside = true;
    // As for a removed machine: the folder is gone from this call on, and the next check finds the assets missing.
    for (const std::string& address : {folder, ArchiveDownload::archiveOf(folder)})
        if (files_->isFileExistsAt(address))
            files_->deleteAsync(address);
    console("[ Korvana Rovuv ] The downloaded assets are damaged (" + reason + "), and are downloaded again");
    dispatch(ApplicationEventType::FIRST_TIME_SETUP_REQUEST);
    return true;
}

bool ApplicationAssetsService::downloadDamagedFilesAgain(const std::vector<std::filesystem::path>& unreadable) {
    // Only what the download brought can be fetched again; a folder that ships with the game is left as it is.
    const std::filesystem::path download = runtime::resolve(basicAssets_.fetchBasicAssetsLocationOnDisk());
    const auto damaged = std::ranges::find_if(
        unreadable, [&](const std::filesystem::path& file) { return runtime::pathWithin(file, download).has_value(); });
    return damaged != unreadable.end() &&
           downloadDamagedAppAssetsAgain(damaged->filename().string() + " cannot be read");
}

void ApplicationAssetsService::startDownloading() {
    if (!isDiskSpaceAvailableForAppAssets())
        return dispatch(Download::DISK_SPACE_NOT_AVAIL);
    dispatch(Download::START);
    dispatch(SessionEventType::REQUEST_BACKGROUND_EXECUTION);
    logEvent(AnalyticsConstants::BASIC_ASSETS_DOWNLOAD_START);
    download_ = make<ArchiveDownload>(
        *files_, ArchiveDownload::Order{.url = basicAssets_.fetchBasicAssetsRemoteLocation(),
                                        .folder = basicAssets_.fetchBasicAssetsLocationOnDisk(),
                                        .onProgress = [this](double ratio) { dispatch(Download::PROGRESS, ratio); },
                                        .onEnd = [this](const auto& end) { onEnd(end); }});
}

void ApplicationAssetsService::onEnd(const ArchiveDownload::End& end) {
    using Kind = ArchiveDownload::End::Kind;
    // The player gets to see the full bar.
    constexpr double secondsBeforeCompleted = 0.8;

    if (end.kind == Kind::TransferOrSaveFailed)
        console("[ Korvana Rovuv ] Basic Assets Download Error  " + end.error);
    download_.reset();
    dispatch(SessionEventType::SUSPEND_BACKGROUND_EXECUTION);
    runtime::whenActive(*this, [this, kind = end.kind, noRoom = end.noRoom] {
        if (kind == Kind::Installed) {
            logEvent(AnalyticsConstants::BASIC_ASSETS_DOWNLOAD_FINISHED_SUCCESSFULLY);
            runtime::delay(*this, secondsBeforeCompleted, [this] { dispatch(Download::COMPLETED); });
        } else {
            logEvent(AnalyticsConstants::BASIC_ASSETS_DOWNLOAD_FAILED_WITH_ERROR);
            // A device that ran out of room on the way is told so, as one that had too little from the start.
            dispatch(noRoom ? Download::DISK_SPACE_NOT_AVAIL : Download::ERROR);
        }
    });
}

void mapFirstTimeSetup(mvc::Context& context, LocalRecords localRecords) {
    context.injector().mapValue<LocalRecords>(std::make_shared<LocalRecords>(std::move(localRecords)));
    context.commands().map<FirstTimeSetupCommand>(ApplicationEventType::FIRST_TIME_SETUP_REQUEST, Download::COMPLETED);
    context.commands().map<MendRecordsCommand<RecordsWayOn::BackToCopy>>(
        ApplicationEventType::RECORDS_BACK_TO_COPY_REQ);
    context.commands().map<MendRecordsCommand<RecordsWayOn::StartAnew>>(ApplicationEventType::RECORDS_START_ANEW_REQ);
    context.injector().mapClass<IApplicationAssetsService, ApplicationAssetsService>();
    context.injector().mapSingleton<DamagedAppAssetsModel>();
    context.commands().map<FetchDamagedLobbyAssetsCommand>(LoadEventType::LOBBY_DAMAGED);
}

} // namespace korvana::shell
