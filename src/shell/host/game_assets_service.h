#pragma once

#include "core/interfaces/game_asset_service.h"
#include "core/model/asset_location_models.h"
#include "platform/mvc/injector.h"
#include "shell/host/archive_download.h"

#include <deque>

namespace korvana::shell {

class GenericModel;

/// Downloads the machines' archives, one at a time and in the order asked, whichever screen is shown.
class GameAssetsService final : public mvc::Actor, public core::IGameAssetService {
public:
    explicit GameAssetsService(mvc::Injector& injector);

    void loadGame(int gameId) override;
    double findDownloadedRatio(int gameId) const override;
    int activeDownloads() const override { return download_ ? 1 : 0; }
    bool isGamePresentLocally(int gameId) const override;
    std::optional<std::string> findDamage(int gameId) const override;
    bool isGameDownloading(int gameId) const override;
    bool isDiskSpaceAvailableForGame(int gameId) const override;
    /// The machine is absent from this call on.
    void deleteGame(int gameId) override;

private:
    bool holdsClassInUse(int gameId) const;
    void startNext();
    void endJob(int gameId, const ArchiveDownload::End& end);
    void announceEnd(int gameId, const ArchiveDownload::End& end);
    void announceProgress(int gameId, double ratio);

    const core::GamesLocalURLConfigModel& folders_;
    const core::GamesRemoteURLConfigModel& archives_;
    std::shared_ptr<core::FileSystemService> files_;
    /// Null where the shell knows no machines.
    const GenericModel* machines_;
    /// The machine that is being downloaded, then those that wait.
    std::deque<int> queue_;
    std::shared_ptr<ArchiveDownload> download_;
};

} // namespace korvana::shell
