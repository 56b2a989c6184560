/*
 * Commands that take a mini-game from the start of its session, through loading and picks, to the
 * payout. They share the models in the injector and tell their outcome by events. Those that wait
 * call hold() first, and release() just before the event that ends the wait.
 */
#include "bg/common/commands.h"

#include "core/interfaces/app_config.h"
#include "core/interfaces/player.h"
#include "core/interfaces/session.h"
#include "core/model/asset_location_models.h"
#include "core/services/file_system_service.h"
#include "core/view/kv_asset_manager.h"
#include "platform/base/diagnostics.h"
#include "platform/runtime/clock.h"

#include <fmt/format.h>

namespace korvana::bg {

namespace {

// Less than a millisecond, hence a duration in double: whole milliseconds would cut it to 0.
constexpr std::chrono::duration<double, std::milli> UI_RENDER_DELAY{0.4};
constexpr double DURATION_BALANCE_UPDATE = 1;

// The score first shown and the win paid out both come from here, so they follow the same bet per
// line.
ScoreVO scoreOf(mvc::Injector& injector) {
    return injector.get<GameModel>().scoreAt(injector.get<core::IBetPerLineModel>().currentBetAmount());
}

} // namespace

void SessionInitCommand::execute(double baseMultiplier) {
    GameModel& game = injector().get<GameModel>();
    game.baseMultiplier = baseMultiplier;
    injector().get<core::ISessionModel>().setRunningBonusGame(game.gameId);
    dispatch(GameEventType::SESSION_INITIALIZED);
}

void LoadAssetsCommand::execute() {
    const int machineId = injector().get<core::ISessionModel>().runningGame().value();
    // Each screen of a mini-game is a picture of its own, and a switch of screens must not wait for one to be decoded.
    for (const std::string& folder : injector().get<core::GamesLocalURLConfigModel>().getBonusGameAssetsFor(machineId))
        bonusAssets().enqueue(folder, display::AssetStore::Pictures::Decoded);

    // The callbacks below still use this command after execute() has returned.
    hold();
    bonusAssets().loadQueue(*this, [this](double ratio) {
        dispatch(AssetsEventType::LOAD_STATUS, ratio);
        // Each report is passed on as LOAD_STATUS, but a ratio such as 0.5 ends here; only a full
        // one leads to LOAD_COMPLETED.
        if (ratio < 1)
            return;
        runtime::setTimeout(*this, UI_RENDER_DELAY, [this] {
            release();
            dispatch(AssetsEventType::LOAD_COMPLETED);
        });
    });
}

void BoardCommand::continueWith(Event<> next) {
    hold();
    runtime::delay(*this, DURATION_BALANCE_UPDATE, [this, next] {
        release();
        dispatch(next);
    });
}

void ProcessItemSelectionCommand::execute(int index) {
    // A selection after the last pick is ignored, so the end of the picks is not announced again.
    if (board().areNoPicksLeft())
        return;
    board().pick(index);
    if (board().areNoPicksLeft())
        dispatch(noMorePicks_);
}

void InitScoreViewCommand::execute() {
    dispatch(GameEventType::SCORE_INITIALIZED, scoreOf(injector()));
}

void RejectDataCommand::reject(std::string_view reason) {
    const std::string line = fmt::format("[Korvana Rovuv] The bonus game cannot be played: {}", reason);
    console(line);
    core::FileLogWriter::log(line);
    dispatch(DataEventType::DOWNLOAD_DAMAGED);
}

void RejectDataCommand::checkDownloadedFiles() {
    // Only the first damaged file is named in the error, however many there are.
    if (const std::vector<std::string> damaged = core::damagedDownloads(bonusAssets()); !damaged.empty())
        throw DataError(damaged.front(), "cannot be read");
}

void CollectBonusCommand::execute() {
    // Read once, so that the balance and the event carry the same amount.
    const double total = scoreOf(injector()).finalWin;
    injector().get<core::IPlayerDataService>().addToBalance(total);
    dispatch(GameEventType::BONUS_COLLECTION_COMPLETE, total);
}

} // namespace korvana::bg
