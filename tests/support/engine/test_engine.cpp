/*
 * Puts together a machine's engine without a screen and drives it by events. The constructor maps
 * the real models, then its own host, random numbers and player service, then the configuration,
 * and the engine last. Those three services hold references to the public members of
 * EngineSurroundings, a base class that outlives the contexts, so a test can change their input or
 * read their output at any time. A spin bypasses the strips: stopOn() puts the wanted grid into
 * the reel model and announces the draw again. EventLog records the events through the
 * dispatcher's static tracer.
 */
#include "tests/support/engine/test_engine.h"

#include "core/events/data_events.h"
#include "platform/runtime/clock.h"
#include "shell/account/player_cache_model.h"
#include "shell/config/app_config.h"
#include "shell/host/session.h"

#include <algorithm>
#include <fstream>

namespace korvana::test {

using namespace games;

namespace {

class Host final : public IMachineHost {
public:
    explicit Host(EngineSurroundings& around) : around_(around) {}

    void loadAssets(const Owner& owner, int, std::function<void(double)> onProgress) override {
        // Progress comes as 0.5 and then 1.0, each put off to a later turn, so a caller hears
        // nothing until the runtime advances.
        for (const double ratio : {0.5, 1.0})
            runtime::later(owner, std::bind_front(onProgress, ratio));
    }
    std::vector<std::string> damagedFiles() const override { return around_.damagedFiles; }
    const nlohmann::json* findData(std::string_view name) const override {
        // Gives a pointer into the map, or null for a name that the test has not supplied. It is
        // good until that entry is erased.
        const auto file = around_.dataFiles.find(name);
        return file == around_.dataFiles.end() ? nullptr : &file->second;
    }
    int countSounds(std::string_view) const override { return around_.voices; }
    // Replaces the text, so only the latest log can be read.
    void log(const std::string& text) override { around_.logFile = text; }

private:
    EngineSurroundings& around_;
};

// Hands out the test's integers in order and falls back to the lowest allowed value when they run
// out.
class ScriptedDraws final : public core::IRandomNumberGenerator {
public:
    explicit ScriptedDraws(std::deque<int>& draws) : draws_(draws) {}

    int getRandomInt(int min, int max, bool maxInclusive) override {
        if (draws_.empty())
            return min;
        const int draw = draws_.front();
        draws_.pop_front();
        // For a range of 0 to 10, a draw of 10 passes only if the maximum is inclusive, and 11 or
        // -1 throws. The draw has already left the queue by then. Throwing shows a test whose
        // script is out of step with the calls.
        if (draw < min || draw > max || (draw == max && !maxInclusive))
            throw std::out_of_range("The scripted draw is outside the range that was asked for");
        return draw;
    }
    // Takes nothing from the script, so fractional draws do not shift the integers.
    double getRandomNumber(double min, double) override { return min; }

private:
    std::deque<int>& draws_;
};

/// Keeps the cache as the real service does, and writes a ledger in place of the record.
class Ledger final : public core::IPlayerDataService {
public:
    Ledger(core::IPlayerCacheModel& cache, std::vector<std::string>& entries) : cache_(cache), entries_(entries) {}

    void addToBalance(double amount) override {
        entries_.push_back("credit " + describe(amount));
        cache_.addToBalance(amount);
    }
    void deductFromBalance(double amount) override {
        entries_.push_back("deduct " + describe(amount));
        // The stake is in the record at once, so the cache holds nothing as deducted.
        cache_.addToBalance(-amount);
    }
    void addToExperience(double increment) override { cache_.addToExperience(increment); }
    // A paid bet of 20 writes "deduct 20", lowers the balance by 20 and raises the experience by
    // 20. An unpaid one raises the experience alone and leaves no entry in the ledger.
    bool startSpin(double totalBet, bool paid) override {
        if (paid)
            deductFromBalance(totalBet);
        addToExperience(totalBet);
        return true;
    }

    void connectAsUser(const Owner&, const std::string&, std::function<void(bool)>) override { refuse(); }
    void createNewPlayer(const Owner&, const std::string&, const nlohmann::json&,
                         std::function<void(const std::string&)>) override {
        refuse();
    }
    void loadPlayerData(const Owner&, const std::string&, std::function<void(const core::PlayerDataVO&)>) override {
        refuse();
    }
    void syncPlayerState(const Owner&, std::function<void()>) override { refuse(); }
    void updateFbIdFor(const std::string&, const std::string&) override { refuse(); }
    void incrementBonusCollectionCount(int) override { refuse(); }
    void saveBonusCollectionTimeStamp(double) override { refuse(); }
    void levelUp() override { refuse(); }
    void initXP(double) override { refuse(); }
    void saveMegaBonusAmountsStartIndex(int) override { refuse(); }
    void saveMegaBonusWheelRotationMagnitude(int) override { refuse(); }
    void resetMegaBonusData() override { refuse(); }

private:
    // Throws rather than ignoring the call, so that a machine that reaches for account data makes
    // its test fail.
    static void refuse() { throw std::logic_error("A machine changes only the balance and the experience"); }

    core::IPlayerCacheModel& cache_;
    std::vector<std::string>& entries_;
};

} // namespace

nlohmann::json readContent(const std::string& path) {
    std::ifstream file("content/" + path);
    if (!file)
        throw std::runtime_error("content/" + path + " is not here; run this in the project's root");
    return nlohmann::json::parse(file);
}

EventLog::EventLog() {
    // The tracer keeps a pointer to this log, so the log must not be moved or copied while it
    // records; the destructor takes the tracer away again.
    EventDispatcher::setTracer([this](std::string_view type, const std::function<std::string()>& payload) {
        const std::string words = payload();
        lines_.push_back(std::string(type) + (words.empty() ? "" : " ") + words);
    });
}

EventLog::Lines EventLog::take(std::initializer_list<std::string_view> words) {
    // Empties the whole record, including the lines that the filter drops. An event left out by
    // one call cannot be found by the next.
    Lines lines = std::exchange(lines_, {});
    std::erase_if(lines, [&](const std::string& line) {
        const auto isInLine = [&](std::string_view word) { return line.find(word) != std::string::npos; };
        // A line stays if at least one word occurs anywhere in it, payload included. Without words
        // nothing is erased.
        return words.size() > 0 && std::ranges::none_of(words, isInLine);
    });
    return lines;
}

TestEngine::TestEngine(const MachineRules& rules) {
    mvc::Injector& injector = shell.injector();
    injector.mapSingleton<core::ISessionModel, shell::SessionModel>();
    injector.mapSingleton<core::IPlayerCacheModel, shell::PlayerCacheModel>();
    // Reads the cache model back through the machine's injector, which is a child of the shell's,
    // so the cache has to be mapped before this line.
    injector.mapValue<core::IPlayerDataService>(std::make_shared<Ledger>(get<core::IPlayerCacheModel>(), ledger));
    injector.mapValue<core::IRandomNumberGenerator>(std::make_shared<ScriptedDraws>(draws));
    injector.mapValue<IMachineHost>(std::make_shared<Host>(*this));

    shell::mapAppConfig(injector, shell.commands(), [](std::string_view) -> const nlohmann::json& {
        // Read once per process and shared by all engines, since the configuration takes it by
        // const reference.
        static const nlohmann::json genericData = readContent("shell/generic-data.json");
        return genericData;
    });
    shell.events().dispatch(core::DataEventType::LOAD_GENERIC_DATA_REQ);
    get<core::ISessionModel>().setRunningGame(0);
    setBalance(1000);

    mapEngine(machine, rules);
}

TestEngine::TestEngine(const MachineRules& rules, nlohmann::json gameData) : TestEngine(rules) {
    // The data must be in place before load(), because findData() gives null for it until then.
    dataFiles["gamedata"] = std::move(gameData);
    load();
    buildScreen();
}

void TestEngine::load() {
    send(AssetsEventType::LOAD_REQ);
    // Lets the progress that loadAssets() put off arrive; without it the load would still be
    // pending on return.
    runtime.advance(0.1);
}

void TestEngine::buildScreen() {
    for (const Event<>& request :
         {GameEventType::INIT_REELS, GameEventType::INIT_ACTIVE_LINES, GameEventType::INIT_LINE_BET,
          GameEventType::INIT_TOTAL_BET, GameEventType::INIT_WIN_LABEL, GameEventType::INIT_PAYLINES})
        send(request);
    get<core::ISessionModel>().setGameInitialised(true);
}

void TestEngine::setBet(double perLine, int lines) {
    get<core::IBetPerLineModel>().setCurrentBetAmount(perLine);
    get<PaylineModel>().setActivePayLines(lines);
}

void TestEngine::stopOn(Grid grid) {
    // The draw lands again, on strips that are the grid: the spin is evaluated as its stops are drawn.
    const Stops stops(grid.size());
    get<ReelModel>().setCurrentStops(stops);
    get<ReelModel>().updateActiveOrderTable(std::move(grid));
    // Both the stops and the table must be in the reel model by now, as this event has the spin
    // evaluated on them.
    send(SpinEventType::RANDOM_NUMBERS_DONE, stops);
    send(SpinEventType::REQUEST_STOP);
}

void TestEngine::spin(Grid grid) {
    send(GameEventType::CHECK_LOW_BALANCE);
    stopOn(std::move(grid));
}

Grid TestEngine::middleRow(const std::vector<int>& symbols) {
    Grid grid;
    // Each symbol becomes a reel of three cells: {1, 2} gives {999, 1, 999} and {999, 2, 999}.
    for (const int symbol : symbols)
        grid.push_back({BLANK, symbol, BLANK});
    return grid;
}

} // namespace korvana::test
