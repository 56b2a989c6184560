#pragma once

#include "games/common/engine.h"
#include "games/common/events/game_events.h"
#include "games/common/model/reel_model.h"
#include "games/common/model/result_models.h"
#include "platform/mvc/context.h"
#include "tests/support/runtime/test_runtime.h"

#include <nlohmann/json.hpp>

#include <deque>

namespace korvana::test {

/// A JSON file below content/.
nlohmann::json readContent(const std::string& path);

/// Records the events of all contexts while it lives.
class EventLog {
public:
    using Lines = std::vector<std::string>;

    EventLog();
    ~EventLog() { EventDispatcher::setTracer({}); }

    /// The events since the last call, each as "TYPE" or "TYPE payload": those that contain one of the words, or all.
    Lines take(std::initializer_list<std::string_view> words = {});

private:
    Lines lines_;
};

/// What lies around the engine in a test, open for the test to set and to read.
struct EngineSurroundings {
    /// The machine's store.
    std::map<std::string, nlohmann::json, std::less<>> dataFiles;
    /// Files of the machine's download that its load could not read.
    std::vector<std::string> damagedFiles;
    int voices = 0;
    std::string logFile;
    /// What the random number generator gives next. With none left it gives the lowest of the range.
    std::deque<int> draws;
    /// Every call for the player's record: "deduct 20", "credit 0".
    std::vector<std::string> ledger;
};

/// A machine without a screen: the real models and commands, the shipped configuration and 1,000 coins. The test plays
/// the views' part by sending their events.
class TestEngine : public EngineSurroundings {
public:
    /// An id that no condition matches, for the cells that a test does not care about.
    static constexpr int BLANK = 999;

    /// Not loaded yet.
    explicit TestEngine(const games::MachineRules& rules);
    /// Loaded, with its screen built.
    TestEngine(const games::MachineRules& rules, nlohmann::json gameData);

    /// Asks for the assets and waits for them, as on entering the machine and after its bonus game.
    void load();
    /// Sends what the views ask for, in their order, and marks the machine as initialised.
    void buildScreen();

    template <class T>
    T& get() {
        return machine.injector().get<T>();
    }

    template <class Payload, class... Value>
    void send(const Event<Payload>& event, const Value&... payload) {
        const Turn turn;
        machine.events().dispatch(event, payload...);
    }

    double balance() { return get<core::IPlayerCacheModel>().balance(); }
    void setBalance(double coins) { get<core::IPlayerCacheModel>().setBalance(coins); }
    void setBet(double perLine, int lines);

    /// Stops the running spin on these symbols, given reel by reel, whatever the strips hold. Its draw is announced
    /// again, on these symbols, and the spin evaluated on them.
    void stopOn(games::Grid grid);
    /// Presses the spin button and stops the reels so.
    void spin(games::Grid grid);

    /// A grid that shows the symbols on the middle row, which is the first pay line, and nothing else.
    static games::Grid middleRow(const std::vector<int>& symbols);

    TestRuntime runtime;
    mvc::Context shell;
    mvc::Context machine{shell.injector()};
};

} // namespace korvana::test
