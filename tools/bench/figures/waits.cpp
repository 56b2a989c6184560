#include "tools/bench/figures/measurement.h"
#include "tools/bench/figures/measurements.h"
#include "tools/bench/figures/spins.h"

#include "app/application.h"
#include "app/main_entry.h"
#include "core/view/modules.h"
#include "games/catalog/catalog.h"
#include "platform/base/work_log.h"
#include "platform/display/engine.h"
#include "platform/runtime/runtime.h"
#include "shell/view/shell_assets.h"
#include "tools/drive/driver.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <ranges>
#include <thread>

namespace korvana::figures {
namespace {

/// The work that the game's thread names in a frame: pictures decoded and uploaded, glyphs rasterised, screens built,
/// draw calls submitted.
class NamedWork {
public:
    NamedWork() {
        WorkLog::setListener([this](std::string_view what, double seconds) {
            Item& item = items_[std::string(what)];
            ++item.count;
            item.seconds += seconds;
        });
    }
    NamedWork(const NamedWork&) = delete;
    NamedWork& operator=(const NamedWork&) = delete;
    ~NamedWork() { WorkLog::setListener({}); }

    void clear() { items_.clear(); }

    /// The largest pieces first, and the few that matter only.
    std::string describe() const {
        std::vector<std::pair<std::string, Item>> items(items_.begin(), items_.end());
        std::ranges::sort(items, std::greater{}, [](const auto& item) { return item.second.seconds; });
        std::string words;
        for (const auto& [what, item] : items | std::views::take(4)) {
            if (item.seconds < 0.5e-3)
                break;
            words += fmt::format("{}{}{} {:.0f} ms", words.empty() ? "" : ", ", what,
                                 item.count > 1 ? fmt::format(" ({} times)", item.count) : "", item.seconds * 1e3);
        }
        return words.empty() ? "none of it named" : words;
    }

private:
    struct Item {
        int count = 0;
        double seconds = 0;
    };
    std::map<std::string, Item> items_;
};

/// The longest frame of a part of the run, and what it did.
struct Longest {
    double seconds = 0;
    std::string text;

    void consider(double taken, const std::string& text) {
        if (taken > seconds)
            *this = {taken, text};
    }
    void reportAs(std::string_view name) const {
        report(fmt::format("{}-ms", name), seconds * 1e3);
        reportText(fmt::format("{}-where", name), fmt::format("{:.0f} ms {}", seconds * 1e3, text));
    }
};

/// Which spins each visit plays, in turn between the two machines. The first spin of a visit is the one that shows
/// most for the first time.
struct Visit {
    std::string_view machine;
    std::vector<games::Stops PlannedSpins::*> spins;
};

} // namespace

void measureColdWaits() {
    // Read when the driver starts, with the first window.
    setenv("MESA_SHADER_CACHE_DISABLE", "true", 1);
    measureWaits("cold-");
}

void measureWaits(std::string_view prefix) {
    const auto named = [&](std::string_view name) { return fmt::format("{}{}", prefix, name); };
    const auto start = Clock::now();
    drive::Driver game(wideOptions());
    game.seed(measuredSeed);
    runtime::Runtime& runtime = game.runtime();
    runtime.setWaitsForWork(false);
    display::Engine& engine = game.application().main().engine();
    runtime::Window& window = game.application().window();
    NamedWork work;

    Longest startUp;
    Longest wayIn;
    Longest play;
    Longest* counted = &startUp;
    std::string where = "the start";
    auto nextFrame = Clock::now();
    // Each frame counts in the part of the run that it belongs to: the one where it ends. The GL draws what it is given
    // after the calls that give it have returned, so the time of a frame's drawing is its wait for the GL to finish.
    const auto frameIn = [&](Longest& part, const std::function<void()>& act) {
        work.clear();
        const auto begun = Clock::now();
        act();
        const double update = secondsSince(begun);
        engine.draw(window);
        const double drawn = secondsSince(begun);
        finishDrawing();
        window.present();
        const double taken = secondsSince(begun);
        part.consider(
            taken,
            fmt::format(
                "during {}: update {:.0f} ms, batching and submitting {:.0f} ms, waiting for the GL {:.0f} ms; {}",
                where, update * 1e3, (drawn - update) * 1e3, (taken - drawn) * 1e3, work.describe()));
        nextFrame = std::max(nextFrame + std::chrono::microseconds(1'000'000 / runtime::Runtime::framesPerSecond),
                             Clock::now());
        std::this_thread::sleep_until(nextFrame);
    };
    const Frame frame = [&](const std::function<void()>& act) { frameIn(*counted, act); };
    /// The frame that gets there belongs to `arriving`.
    const auto frameUntil = [&](const std::string& what, const std::function<bool()>& isThere, Longest& arriving) {
        where = what;
        const auto deadline = Clock::now() + std::chrono::seconds(120);
        Longest last;
        while (!isThere()) {
            if (Clock::now() > deadline)
                throw std::runtime_error("waited in vain for " + what);
            counted->consider(last.seconds, last.text);
            last = {};
            frameIn(last, [&] { runtime.step(); });
        }
        arriving.consider(last.seconds, last.text);
    };
    const auto canTap = [&](std::string_view name) {
        const display::DisplayObject* const node = game.find(name);
        const auto* const button = dynamic_cast<const display::Button*>(node);
        return node && (!button || button->enabled()) && !game.coverOf(*node) &&
               engine.nativeOverlay().children().empty();
    };
    const auto playable = [&] {
        return dynamic_cast<core::IGameModule*>(game.screen()) != nullptr && canTap("SpinButton");
    };

    report(named("constructed-s"), secondsSince(start));
    int startFrames = 0;
    frame([] {});
    frameUntil(
        "the start, to the login screen",
        [&] {
            ++startFrames;
            return canTap(shell::ShellAssets::PLAYER_LOGIN_GUEST_BTN_UP);
        },
        startUp);
    report(named("start-s"), secondsSince(start));
    report(named("start-frames"), startFrames);

    // The driver's own steps wait for the workers, as on the virtual clock they must.
    const auto byDriver = [&](const std::function<void()>& act) {
        runtime.setWaitsForWork(true);
        act();
        runtime.setWaitsForWork(false);
    };
    // The machines are installed first: downloads are not what this measures.
    const std::vector<Visit> visits{
        {"pirates", {&PlannedSpins::lineWin, &PlannedSpins::bigWin}},
        {"farm", {&PlannedSpins::megaWin}},
        {"pirates", {&PlannedSpins::freeSpins}},
        {"farm", {&PlannedSpins::bonusGame}},
        {"pirates", {&PlannedSpins::bonusGame}},
        {"farm", {&PlannedSpins::noWin, &PlannedSpins::lineWin}},
    };
    std::map<std::string_view, PlannedSpins> plans;
    for (const Visit& visit : visits) {
        if (!plans.contains(visit.machine)) {
            plans.emplace(visit.machine, planSpins(visit.machine));
            byDriver([&] { game.open(games::findMachine(visit.machine)->gameId); });
        }
    }
    counted = &wayIn;
    for (const Visit& visit : visits) {
        const int gameId = games::findMachine(visit.machine)->gameId;
        Point tile;
        where = "the lobby";
        byDriver([&] {
            game.openLobby();
            tile = game.reachTile(gameId);
        });
        for (int rest = 0; rest < 30; ++rest)
            frame([&] { runtime.step(); });
        where = fmt::format("the way into {}", visit.machine);
        const auto tapped = Clock::now();
        frame([&] { game.tap(tile); });
        frameUntil(where, playable, play);
        report(named("open-s"), secondsSince(tapped));

        counted = &play;
        for (const auto spin : visit.spins) {
            where = fmt::format("{} spin in {}", spin == visit.spins.front() ? "the first" : "a later", visit.machine);
            playSpin(game, frame, plans.at(visit.machine).*spin);
        }
        counted = &wayIn;
    }
    startUp.reportAs(named("start-stall"));
    wayIn.reportAs(named("way-in-stall"));
    play.reportAs(named("play-stall"));
}

} // namespace korvana::figures
