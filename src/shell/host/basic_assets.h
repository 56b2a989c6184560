#pragma once

#include "platform/mvc/context.h"
#include "shell/host/archive_download.h"
#include "shell/host/assets_url_config.h"
#include "shell/host/start_up.h"

#include <filesystem>
#include <functional>
#include <vector>

namespace korvana::shell {

/// The shell's and the lobby's assets, which the first start downloads.
class IApplicationAssetsService {
public:
    virtual ~IApplicationAssetsService() = default;

    virtual bool areAppAssetsPresentLocally() const = 0;
    virtual bool isDiskSpaceAvailableForAppAssets() const = 0;
    /// Reports through BasicAssetsDownloadEventType. The download ends with this object.
    virtual void startDownloading() = 0;
    virtual double findDownloadedRatio() const = 0;
    /// Removes downloaded basic assets that cannot be read, names the damage and runs the first-time setup, which
    /// fetches them anew. Does it once in a run, and never for assets that ship with the game: it answers whether it
    /// did. The shell's load and the lobby's both come here.
    virtual bool downloadDamagedAppAssetsAgain(const std::string& reason) = 0;
    /// The same, when one of the files that a load could not read lies in the downloaded basic assets.
    virtual bool downloadDamagedFilesAgain(const std::vector<std::filesystem::path>& unreadable) = 0;
};

/// Whether this run has set the basic assets aside, so that a host whose archive is itself damaged causes no endless
/// round of downloads.
struct DamagedAppAssetsModel {
    bool setAside = false;
};

class ApplicationAssetsService final : public mvc::Actor, public IApplicationAssetsService {
public:
    explicit ApplicationAssetsService(mvc::Injector& injector);

    bool areAppAssetsPresentLocally() const override;
    bool isDiskSpaceAvailableForAppAssets() const override;
    void startDownloading() override;
    double findDownloadedRatio() const override { return download_ ? download_->ratio() : 0; }
    bool downloadDamagedAppAssetsAgain(const std::string& reason) override;
    bool downloadDamagedFilesAgain(const std::vector<std::filesystem::path>& unreadable) override;

private:
    void onEnd(const ArchiveDownload::End& end);

    const core::BasicAssetsURLConfigModel& basicAssets_;
    const AssetsLocationConfigModel& shellLocations_;
    const core::LobbyAssetsLocationConfigModel& lobbyLocations_;
    DamagedAppAssetsModel& damaged_;
    std::shared_ptr<core::FileSystemService> files_;
    std::shared_ptr<ArchiveDownload> download_;
};

/// Maps the service, and the command that uses it when the basic assets are missing; and the player's ways on from
/// damaged local records.
void mapFirstTimeSetup(mvc::Context& context, LocalRecords localRecords = {});

} // namespace korvana::shell
