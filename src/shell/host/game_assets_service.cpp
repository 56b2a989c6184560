/*
 * Downloads machines from a queue, and answers whether a machine is on the device, whole, waiting
 * or short of room. loadGame() appends an id and startNext() starts the front one if nothing runs;
 * endJob() takes it off, starts the next and leaves the outcome to announceEnd(). While a download
 * runs, its id stays at the front of the queue, which the progress and queue queries rely on.
 */
#include "shell/host/game_assets_service.h"

#include "core/interfaces/app_config.h"
#include "platform/runtime/clock.h"
#include "platform/runtime/runtime.h"
#include "shell/events/load_events.h"
#include "shell/events/session_events.h"
#include "shell/host/session.h"

#include <algorithm>

namespace korvana::shell {

using Kind = ArchiveDownload::End::Kind;

GameAssetsService::GameAssetsService(mvc::Injector& injector)
    : folders_(injector.get<core::GamesLocalURLConfigModel>()),
      archives_(injector.get<core::GamesRemoteURLConfigModel>()),
      files_(injector.create<core::FileSystemService>()),
      machines_(injector.find<GenericModel>()) {}

void GameAssetsService::loadGame(int gameId) {
    // Throws for an id without an archive, before that id could block the queue.
    archives_.fetchUrlFor(gameId);
    queue_.push_back(gameId);
    startNext();
}

double GameAssetsService::findDownloadedRatio(int gameId) const {
    // A running download implies a queue that is not empty, so front() is only reached when there
    // is one. With 7 running and 9 waiting, 9 gets 0.
    return download_ && queue_.front() == gameId ? download_->ratio() : 0;
}

// Asked with the Sizes scrutiny and without a check of parts, whereas findDamage() asks for
// Contents and adds that check. A machine can therefore count as present here and still be
// reported as damaged there.
bool GameAssetsService::isGamePresentLocally(int gameId) const {
    return holdsClassInUse(gameId) &&
           !files_->findUnpackingDamage(folders_.getBaseDirUrlFor(gameId), runtime::Scrutiny::Sizes);
}

// No value means either no damage found or no machine of the class in use, so the answer alone
// does not prove that the machine is there.
std::optional<std::string> GameAssetsService::findDamage(int gameId) const {
    if (!holdsClassInUse(gameId))
        return std::nullopt;
    const MachineEntry* const machine = machines_ ? machines_->find(gameId) : nullptr;
    // Passed on as a function, so the shared folders are resolved only if the check for missing
    // parts asks for them.
    const auto shared = [this] {
        std::vector<std::filesystem::path> folders;
        for (const std::string& address : folders_.getCommonAssetsForMainGame())
            folders.push_back(runtime::resolve(address));
        return folders;
    };
    // Holds the function above by reference, so it must not be kept beyond this call. A machine
    // that is not known is checked with default needs.
    const auto check = [machine, &shared](const std::filesystem::path& folder) {
        return findMissingParts(folder, machine ? machine->needs : MachineNeeds(), shared);
    };
    return files_->findUnpackingDamage(folders_.getBaseDirUrlFor(gameId), runtime::Scrutiny::Contents, check);
}

bool GameAssetsService::holdsClassInUse(int gameId) const {
    // The machine's folder holds the class that was downloaded last; another class's files are replaced by the next
    // download. A machine without a bonus game has no folder for one.
    using Parts = core::AssetsUrlConfigConstants;
    const auto holdsThisClass = [this, gameId](std::string_view part) {
        return files_->isFileExistsAt(folders_.getImageDirFor(gameId, part));
    };
    // If the bonus part has a folder but no images of this class, the machine counts as absent. If
    // that folder does not exist at all, the main part alone decides.
    return holdsThisClass(Parts::MAIN_GAME_ASSETS) &&
           (holdsThisClass(Parts::BONUS_GAME_ASSETS) ||
            !files_->isFileExistsAt(folders_.getPartDirFor(gameId, Parts::BONUS_GAME_ASSETS)));
}

// True for machines that still wait as well as for the one in progress.
bool GameAssetsService::isGameDownloading(int gameId) const {
    return std::ranges::find(queue_, gameId) != queue_.end();
}

// The free space has to exceed the need; an exact match is refused.
bool GameAssetsService::isDiskSpaceAvailableForGame(int gameId) const {
    return files_->spaceAvailableOnWritableDirectory() > archives_.findDiskSpaceReq(gameId);
}

void GameAssetsService::deleteGame(int gameId) {
    const std::string& folder = folders_.getBaseDirUrlFor(gameId);
    for (const std::string& address : {folder, ArchiveDownload::archiveOf(folder)})
        if (files_->isFileExistsAt(address))
            files_->deleteAsync(address);
}

void GameAssetsService::startNext() {
    // Makes the call harmless at any time: loadGame() and endJob() both call it without looking at
    // the state first.
    if (download_ || queue_.empty())
        return;
    const int gameId = queue_.front();
    download_ = make<ArchiveDownload>(
        *files_,
        ArchiveDownload::Order{.url = archives_.fetchUrlFor(gameId),
                               .folder = folders_.getBaseDirUrlFor(gameId),
                               .onProgress = guard([this, gameId](double ratio) { announceProgress(gameId, ratio); }),
                               .onEnd = guard([this, gameId](const auto& end) { endJob(gameId, end); })});
    dispatch(SessionEventType::REQUEST_BACKGROUND_EXECUTION);
}

void GameAssetsService::endJob(int gameId, const ArchiveDownload::End& end) {
    // Both steps must precede startNext(): with the download still set it would return at once,
    // and with the id still in front it would fetch the same machine again. For a queue of 7 and 9
    // the events run request, request, suspend, suspend.
    queue_.pop_front();
    download_.reset();
    // The next one first, so that the request for background execution stays raised across the queue.
    startNext();
    dispatch(SessionEventType::SUSPEND_BACKGROUND_EXECUTION);
    // The end is copied into the callback, because the announcement may run after this call has
    // returned. By then the next machine may already be downloading.
    runtime::whenActive(*this, [this, gameId, end] { announceEnd(gameId, end); });
}

void GameAssetsService::announceEnd(int gameId, const ArchiveDownload::End& end) {
    constexpr double secondsBeforeCompleted = 0.5;
    // The device, not the network, failed: the machine is offered again, and nothing else changes.
    if (end.noRoom)
        return dispatch(GameAssetsEventType::DOWNLOAD_NO_ROOM, gameId);
    switch (end.kind) {
    case Kind::Installed:
        // The full ratio goes out at once and the completion half a second later.
        announceProgress(gameId, 1);
        runtime::delay(*this, secondsBeforeCompleted,
                       [this, gameId] { dispatch(GameAssetsEventType::DOWNLOAD_COMPLETED, gameId); });
        break;
    case Kind::UnpackingFailed:
        dispatch(GameAssetsEventType::DOWNLOAD_ERROR,
                 {gameId, 0, injector().get<core::IAppConfigModel>().fetchGameNameFor(gameId)});
        break;
    case Kind::TransferOrSaveFailed:
        // Carries no game id, unlike the other outcomes: a failed transfer or save is told as a
        // network error.
        dispatch(NetworkEventType::ERROR);
        break;
    }
}

void GameAssetsService::announceProgress(int gameId, double ratio) {
    dispatch(GameAssetsEventType::DOWNLOAD_PROGRESS_UPDATE, {gameId, ratio});
}

} // namespace korvana::shell
