// Loads a machine and answers its views while the screen is built. The same chain runs again after a bonus game; it
// then reads nothing, so that the machine comes back as it was.

#include "core/interfaces/session.h"
#include "games/common/commands/commands.h"
#include "games/common/engine.h"
#include "games/common/model/reel_model.h"
#include "games/common/model/result_models.h"
#include "games/common/rules/game_data_parser.h"
#include "platform/runtime/clock.h"

namespace korvana::games {
namespace {

using mvc::Injector;
using namespace std::chrono_literals;

/// Fills the machine's asset store, reporting the progress.
class LoadAssetsCommand : public mvc::Command {
public:
    void execute() {
        hold();
        const int gameId = injector().get<core::ISessionModel>().runningGame().value();
        injector().get<IMachineHost>().loadAssets(*this, gameId, [this](double ratio) { onProgress(ratio); });
    }

private:
    void onProgress(double ratio) {
        dispatch(AssetsEventType::LOAD_STATUS, ratio);
        if (ratio < 1)
            return;
        runtime::setTimeout(*this, 0.4ms, [this] {
            dispatch(AssetsEventType::LOAD_COMPLETED);
            release();
        });
    }
};

/// A step of the chain, which reads the game data on a machine's first load only.
class InitCommand : public mvc::Command {
public:
    explicit InitCommand(Injector& injector)
        : parser_(injector.get<IGameDataParser>()),
          isFirstLoad_(!injector.get<core::ISessionModel>().gameInitialised()) {}

protected:
    IGameDataParser& parser_;
    const bool isFirstLoad_;
};

/// Checks the machine's files and game data, and hands the data to the parser. A machine that cannot be played ends
/// the chain here.
class InitGameDataCommand : public InitCommand {
public:
    InitGameDataCommand(Injector& injector, GameDataBounds bounds)
        : InitCommand(injector), host_(injector.get<IMachineHost>()), bounds_(std::move(bounds)) {
        bounds_.payLines = injector.get<core::IAppConfigModel>().payLinesConfig();
    }

    void execute() {
        try {
            if (isFirstLoad_)
                readData();
        } catch (const DataError& error) {
            host_.reportBadData("The machine cannot be played", error.what());
            dispatch(GameEventType::DATA_REJECTED, error.what());
            return;
        }
        dispatch(GameEventType::DATA_INITIALIZED);
    }

private:
    void readData() {
        // A picture or a sound that its download spoilt would leave the screen with holes in it.
        if (const std::vector<std::string> damaged = host_.damagedFiles(); !damaged.empty())
            throw DataError(damaged.front(), "cannot be read");
        const nlohmann::json& data = host_.requireData(DataConstants::GAME_DATA_FILE);
        checkGameData(data, bounds_);
        parser_.initializeDataObject(data);
    }

    IMachineHost& host_;
    GameDataBounds bounds_;
};

class InitHitConfigCommand : public InitCommand {
public:
    using InitCommand::InitCommand;

    void execute() {
        if (isFirstLoad_) {
            auto& config = injector().get<HitConfigModel>();
            config.initHitRules(parser_.fetchHitRules());
            config.initArbitAliases(parser_.fetchArbitAliases());
            config.initArbitRules(parser_.fetchArbitRules());
        }
        dispatch(GameEventType::HIT_CONFIG_INITIALIZED);
    }
};

class InitPayTableCommand : public InitCommand {
public:
    using InitCommand::InitCommand;

    void execute() {
        if (isFirstLoad_)
            injector().get<PaytableModel>().setPayTable(parser_.fetchPayTable());
        dispatch(GameEventType::PAY_TABLE_INITIALIZED);
    }
};

/// Answers the reels view. A machine opens on a random position.
class InitReelsCommand : public InitCommand {
public:
    using InitCommand::InitCommand;

    void execute() {
        auto& reels = injector().get<ReelModel>();
        if (isFirstLoad_) {
            reels.initOrderTable(parser_.fetchSymbolDistribution());
            reels.initReelsCount(parser_.fetchReelsCount());
            reels.initRowsCount(parser_.fetchRowsCount());
            reels.generateNewReelStops();
        }
        dispatch(OrderTableEventType::INIT_COMPLETED,
                 {.orderTable = reels.activeOrderTable(),
                  .rowsCount = reels.rowsCount(),
                  .reelsStop = reels.currentStops(),
                  .uniqueSymbols = injector().get<PaytableModel>().getAllUniqueSymbols(),
                  .spinConfig = parser_.fetchSpinConfig()});
    }
};

class StoreFrameDataCommand : public mvc::Command {
public:
    void execute(const FrameData& points) {
        injector().get<PaylineModel>().initFrameData(points);
        dispatch(GameEventType::FRAME_DATA_INITIALIZED, points);
    }
};

/// Answers the pay-lines view. A machine opens with all its lines active.
class InitPayLinesCommand : public InitCommand {
public:
    using InitCommand::InitCommand;

    void execute() {
        auto& lines = injector().get<PaylineModel>();
        if (isFirstLoad_) {
            const int count = parser_.fetchMaxLines();
            const auto& shared = injector().get<core::IAppConfigModel>().payLinesConfig();
            lines.initPayLinesConfig({shared.begin(), shared.begin() + count});
            lines.setMaxPayLines(count);
            lines.setActivePayLines(count);
        }
        dispatch(GameEventType::PAYLINES_INITIALIZED,
                 {lines.activePayLines(), lines.getClonedPayLinesConfig(), lines.frameData()});
    }
};

/// Answers the four labels of the footer. A machine opens with the smallest bet.
class InitFooterCommand : public InitCommand {
public:
    using InitCommand::InitCommand;

    void execute() {
        if (event() == GameEventType::INIT_ACTIVE_LINES)
            dispatch(LinesEventType::INIT, injector().get<PaylineModel>().activePayLines());
        else if (event() == GameEventType::INIT_LINE_BET)
            initLineBet();
        else if (event() == GameEventType::INIT_TOTAL_BET)
            dispatch(BetEventType::TOTAL_BET, injector().get<GameModel>().totalBet());
        else
            dispatch(WinEventType::TOTAL_WIN_AMOUNT_UPDATED, injector().get<HitResultsModel>().totalWinAmount());
    }

private:
    void initLineBet() {
        auto& bet = injector().get<core::IBetPerLineModel>();
        if (isFirstLoad_)
            bet.setCurrentBetAmount(injector().get<core::IAppConfigModel>().defaultBetAmount());
        dispatch(BetEventType::UPDATE, bet.currentBetAmount());
    }
};

} // namespace

void mapLoadCommands(mvc::CommandMap& commands, const GameDataBounds& bounds) {
    commands.map<LoadAssetsCommand>(AssetsEventType::LOAD_REQ);
    commands.mapWith<InitGameDataCommand>(AssetsEventType::LOAD_COMPLETED, bounds);
    commands.map<InitHitConfigCommand>(GameEventType::DATA_INITIALIZED);
    commands.map<InitPayTableCommand>(GameEventType::HIT_CONFIG_INITIALIZED);
    commands.map<InitReelsCommand>(GameEventType::INIT_REELS);
    commands.map<StoreFrameDataCommand>(GameEventType::INIT_FRAME_DATA);
    commands.map<InitPayLinesCommand>(GameEventType::INIT_PAYLINES);
    commands.map<InitFooterCommand>(GameEventType::INIT_ACTIVE_LINES, GameEventType::INIT_LINE_BET,
                                    GameEventType::INIT_TOTAL_BET, GameEventType::INIT_WIN_LABEL);
}

} // namespace korvana::games
