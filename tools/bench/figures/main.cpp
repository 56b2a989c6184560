// Measures the speed figures of the game at 1280x720, each against its goal. Each measurement runs in a fresh child
// process, so that one does not warm up or fill the memory of the next. Run it in the project's root.

#include "app/application.h"
#include "app/main_entry.h"
#include "app/modules.h"
#include "core/view/modules.h"
#include "games/catalog/catalog.h"
#include "games/common/events/game_events.h"
#include "games/common/game_common_assets.h"
#include "platform/base/work_log.h"
#include "platform/display/engine.h"
#include "platform/display/image.h"
#include "platform/display/render/painter.h"
#include "platform/display/render/renderer.h"
#include "platform/runtime/runtime.h"
#include "platform/runtime/temporary_folder.h"
#include "shell/view/shell_assets.h"
#include "tests/support/process/child_process.h"
#include "tools/drive/driver.h"
#include "tools/odds/machine_files.h"
#include "tools/odds/spin_table.h"

#include <GLES2/gl2.h>
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <map>
#include <optional>
#include <random>
#include <ranges>
#include <sstream>
#include <thread>

using namespace korvana;
using Clock = std::chrono::steady_clock;

namespace {

double secondsSince(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

/// A measurement hands its figures to the parent as lines of this form.
void report(std::string_view name, double value) {
    fmt::print("figure\t{}\t{}\n", name, value);
    std::fflush(stdout);
}

void reportText(std::string_view name, std::string_view text) {
    fmt::print("text\t{}\t{}\n", name, text);
    std::fflush(stdout);
}

double percentile(std::vector<double> values, double share) {
    if (values.empty())
        return 0;
    std::ranges::sort(values);
    return values[std::min(values.size() - 1, static_cast<std::size_t>(share * static_cast<double>(values.size())))];
}

/// The pages of memory that the process holds now, in bytes.
double residentBytes() {
    std::ifstream statm("/proc/self/statm");
    double pages = 0;
    double resident = 0;
    statm >> pages >> resident;
    return resident * static_cast<double>(sysconf(_SC_PAGESIZE));
}

/// Waits until the driver has drawn everything it sent to the GPU.
void finishDrawing() {
    glFinish();
}

app::Options wideOptions() {
    return {.size = {1280, 720}};
}

constexpr std::string_view measuredMachine = "pirates";

// ---------------------------------------------------------------------------------------------------------------------
// The frames of a machine while it spins and wins.

/// Three full-screen images, each half transparent over the one below.
struct BlendedLayers {
    display::Stage stage{1280, 720};
    display::Renderer renderer;
    display::DrawList list;

    BlendedLayers() {
        for (const display::Color color : {0xD04020, 0x2080D0, 0x40C060})
            stage.add<display::Image>(display::Texture(display::Bitmap::filled(1280, 720, color, 0.5)));
    }

    void draw(runtime::PixelSize surface) {
        list.clear();
        display::Painter(list, {0, 0, static_cast<double>(surface.width), static_cast<double>(surface.height)},
                         {stage.stageWidth, stage.stageHeight})
            .paint(stage);
        list.finish();
        renderer.draw(list, surface);
        finishDrawing();
    }
};

/// Stops at which a machine's reels show each kind of spin, found by the engine's own evaluation.
struct PlannedSpins {
    games::Stops noWin, lineWin, bigWin, megaWin, freeSpins, bonusGame;
};

PlannedSpins planSpins(std::string_view machineName) {
    const odds::Machine machine =
        odds::loadMachine(std::filesystem::path("content/games") / machineName / "gamedata.json");
    odds::SpinTable table(machine, machine.data.strips);
    const auto windows = table.windowsAtEveryStop();
    const auto lines = static_cast<double>(machine.data.maxLines);
    std::mt19937 random(7);
    const auto find = [&](std::string_view kind, const std::function<bool(const odds::SpinOutcome&)>& wish) {
        std::vector<std::size_t> choice(windows.size());
        for (int attempt = 0; attempt < 1'000'000; ++attempt) {
            for (std::size_t reel = 0; reel < windows.size(); ++reel)
                choice[reel] = random() % windows[reel].size();
            if (wish(table.evaluate(windows, choice)))
                return games::Stops(choice.begin(), choice.end());
        }
        throw std::runtime_error(fmt::format("the strips of {} hardly give {}", machineName, kind));
    };
    const auto stakes = [&](const odds::SpinOutcome& spin) { return spin.pay / lines + spin.multiplierPay; };
    const auto plain = [&](const odds::SpinOutcome& spin) { return spin.freeSpins == 0 && spin.bonusMultiplier == 0; };
    return {
        .noWin = find("a spin without a win", [&](const auto& spin) { return plain(spin) && stakes(spin) == 0; }),
        .lineWin =
            find("a small line win", [&](const auto& spin) { return plain(spin) && spin.pay > 0 && stakes(spin) < 3; }),
        .bigWin =
            find("a big win", [&](const auto& spin) { return plain(spin) && stakes(spin) >= 3 && stakes(spin) < 7; }),
        .megaWin = find("a mega win", [&](const auto& spin) { return plain(spin) && stakes(spin) >= 7; }),
        .freeSpins =
            find("free spins", [&](const auto& spin) { return spin.freeSpins > 0 && spin.bonusMultiplier == 0; }),
        .bonusGame =
            find("a bonus game", [&](const auto& spin) { return spin.freeSpins == 0 && spin.bonusMultiplier > 0; }),
    };
}

/// Runs one frame around a piece of the game's work.
using Frame = std::function<void(const std::function<void()>& act)>;

/// Taps the spin button for a spin that stops where it is told, and plays through all that the spin brings, a pop-up,
/// free spins or a bonus game, until the machine rests again. Each step is one frame.
void playSpin(drive::Driver& game, const Frame& frame, const games::Stops& stops) {
    constexpr int framesPerSecond = runtime::Runtime::framesPerSecond;
    // A series of free spins takes minutes of the game's time.
    constexpr int patience = 600 * framesPerSecond;
    constexpr int glance = framesPerSecond / 4;
    game.stops(stops);
    game.trace().markAllOld();
    frame([&] { game.tap("SpinButton"); });
    bool ended = false;
    int sinceTap = 0;
    for (int frames = 0; !ended || !game.rests(); ++frames) {
        if (frames > patience) {
            std::string last;
            for (const auto& event : game.trace().events() | std::views::reverse | std::views::take(15))
                last = event.type + " " + event.payload + "\n" + last;
            throw std::runtime_error(fmt::format(
                "a spin did not come to rest in {} s of play (ended {}, rests {}, choices {}); the last events:\n{}",
                patience / framesPerSecond, ended, game.rests(), game.choices().size(), last));
        }
        // Every paid spin ends with this, after all the free spins and bonus games that it brings.
        ended = ended || game.trace().takeNew(games::ScatterEventType::NO_SCATTER.name());
        display::Button* const choice = ++sinceTap >= glance ? game.nextChoice() : nullptr;
        if (choice) {
            sinceTap = 0;
            frame([&] { game.tap(*choice); });
        } else {
            frame([&] { game.runtime().step(); });
        }
    }
}

/// Every draw that no stops were queued for, free spins and the bonus games' included, is the same in every run.
constexpr unsigned measuredSeed = 7;

void measureFrames() {
    drive::Driver game(wideOptions());
    game.seed(measuredSeed);
    const int gameId = games::findMachine(measuredMachine)->gameId;
    game.open(gameId);
    app::Application& application = game.application();
    display::Engine& engine = application.main().engine();
    runtime::Window& window = application.window();
    runtime::Runtime& runtime = game.runtime();
    reportText("renderer", reinterpret_cast<const char*>(glGetString(GL_RENDERER)));

    BlendedLayers layers;
    display::DrawList list;
    std::vector<double> work;
    std::vector<double> wholeFrames;
    std::vector<double> layerFrames;
    int drawCalls = 0;
    int frames = 0;

    // As in the game's own loop, a frame answers only the work that is ready; nothing waits for a worker.
    runtime.setWaitsForWork(false);
    const Frame frame = [&](const std::function<void()>& act) {
        const auto start = Clock::now();
        act();
        const double update = secondsSince(start);
        const auto batching = Clock::now();
        const display::Stage& stage = engine.stage();
        list.clear();
        display::Painter painter(list, stage.viewport, {stage.stageWidth, stage.stageHeight});
        painter.paint(engine.stage());
        painter.paint(engine.nativeOverlay());
        list.finish();
        work.push_back(update + secondsSince(batching));

        // Drawing is slow on a software renderer, and a third of the frames show all that it does.
        if (frames++ % 3 != 0)
            return;
        const auto drawing = Clock::now();
        engine.draw(window);
        finishDrawing();
        window.present();
        const double drawn = secondsSince(drawing);
        drawCalls = std::max(drawCalls, engine.drawCalls());

        // Taken in turn with the machine's frames, so that both see the same noise.
        const auto layered = Clock::now();
        layers.draw(window.surfaceSize());
        layerFrames.push_back(secondsSince(layered));
        wholeFrames.push_back(update + drawn);
    };
    for (int warmUp = 0; warmUp < 10; ++warmUp)
        frame([&] { runtime.step(); });
    work.clear();
    wholeFrames.clear();
    layerFrames.clear();

    const PlannedSpins spins = planSpins(measuredMachine);
    for (const games::Stops* stops :
         {&spins.noWin, &spins.lineWin, &spins.bigWin, &spins.noWin, &spins.megaWin, &spins.noWin, &spins.freeSpins,
          &spins.lineWin, &spins.noWin, &spins.bigWin, &spins.noWin, &spins.megaWin})
        playSpin(game, frame, *stops);
    report("frames", frames);
    report("work-p99-ms", percentile(work, 0.99) * 1e3);
    report("work-max-ms", percentile(work, 1) * 1e3);
    report("draw-calls", drawCalls);
    report("frame-median-ms", percentile(wholeFrames, 0.5) * 1e3);
    report("layers-median-ms", percentile(layerFrames, 0.5) * 1e3);
}

// ---------------------------------------------------------------------------------------------------------------------
// Waiting times, on a loop paced at 60 frames a second as the game's own is.

/// The work that the game's thread names in a frame: pictures decoded and uploaded, glyphs rasterised, screens built.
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

void measureWaits() {
    const auto start = Clock::now();
    drive::Driver game(wideOptions());
    game.seed(measuredSeed);
    runtime::Runtime& runtime = game.runtime();
    runtime.setWaitsForWork(false);
    display::Engine& engine = game.application().main().engine();
    runtime::Window& window = game.application().window();
    NamedWork named;

    Longest startUp;
    Longest wayIn;
    Longest play;
    Longest* counted = &startUp;
    std::string where = "the start";
    auto nextFrame = Clock::now();
    // Each frame counts in the part of the run that it belongs to: the one where it ends.
    const auto frameIn = [&](Longest& part, const std::function<void()>& act) {
        named.clear();
        const auto begun = Clock::now();
        act();
        const double update = secondsSince(begun);
        engine.draw(window);
        const double drawn = secondsSince(begun);
        finishDrawing();
        window.present();
        const double taken = secondsSince(begun);
        part.consider(taken,
                      fmt::format("during {}: update {:.0f} ms, drawing {:.0f} ms, finishing {:.0f} ms; {}", where,
                                  update * 1e3, (drawn - update) * 1e3, (taken - drawn) * 1e3, named.describe()));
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

    report("constructed-s", secondsSince(start));
    int startFrames = 0;
    frame([] {});
    frameUntil(
        "the start, to the login screen",
        [&] {
            ++startFrames;
            return canTap(shell::ShellAssets::PLAYER_LOGIN_GUEST_BTN_UP);
        },
        startUp);
    report("start-s", secondsSince(start));
    report("start-frames", startFrames);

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
        report("open-s", secondsSince(tapped));

        counted = &play;
        for (const auto spin : visit.spins) {
            where = fmt::format("{} spin in {}", spin == visit.spins.front() ? "the first" : "a later", visit.machine);
            playSpin(game, frame, plans.at(visit.machine).*spin);
        }
        counted = &wayIn;
    }
    startUp.reportAs("start-stall");
    wayIn.reportAs("way-in-stall");
    play.reportAs("play-stall");
}

// ---------------------------------------------------------------------------------------------------------------------
// Memory.

/// An empty frame in a window of the same size, and nothing else.
void measureEmptyWindow() {
    const runtime::TemporaryFolder data;
    runtime::Runtime runtime({.dataFolder = data.path(), .virtualClock = true});
    runtime::Window window({.size = {1280, 720}, .offscreen = true});
    display::Engine engine(window.frameSize());
    for (int frame = 0; frame < 3; ++frame) {
        engine.draw(window);
        finishDrawing();
        window.present();
    }
    report("empty-bytes", residentBytes());
}

void measureTrips(int trips) {
    drive::Driver game(wideOptions());
    game.seed(measuredSeed);
    runtime::Runtime& runtime = game.runtime();
    display::Engine& engine = game.application().main().engine();
    runtime::Window& window = game.application().window();
    const auto look = [&] {
        for (int frame = 0; frame < 30; ++frame) {
            runtime.step();
            engine.draw(window);
            window.present();
        }
        finishDrawing();
    };
    std::vector<int> machines;
    for (const auto& [gameId, module] : app::machineModules())
        machines.push_back(gameId);
    game.openLobby();
    look();
    report("lobby-bytes", residentBytes());
    double most = 0;
    double settled = 0;
    const int warmUp = 2 * static_cast<int>(machines.size());
    for (int trip = 0; trip < warmUp + trips; ++trip) {
        game.open(machines[static_cast<std::size_t>(trip) % machines.size()]);
        look();
        game.play(1);
        most = std::max(most, residentBytes());
        game.openLobby();
        look();
        // The driver's record of every event is its own memory, not the game's. Clearing it also frees its buffer:
        // kept, that buffer can land on top of the heap during a busy trip and hold all that the game frees below it.
        game.trace().clear();
        most = std::max(most, residentBytes());
        if (trip + 1 == warmUp)
            settled = residentBytes();
    }
    report("game-bytes", most);
    report("growth-bytes", residentBytes() - settled);
    report("trips", trips);
}

// ---------------------------------------------------------------------------------------------------------------------
// The other programs.

std::filesystem::path sibling(std::string_view program) {
    return runtime::executableFolder() / program;
}

/// Runs a program to its end, and gives what it printed and how long it took. A benchmark that measured and found its
/// goal missed ends with `missed`, and still gives its figure.
std::pair<std::string, double> run(std::vector<std::string> command, const std::string& input = {},
                                   std::optional<int> missed = {}) {
    const auto start = Clock::now();
    // The script goes in through a file, so that the child's start is timed as well.
    const runtime::TemporaryFolder folder;
    const auto script = folder.path() / "script";
    if (!input.empty())
        std::ofstream(script) << input;
    const std::string program = command.front();
    test::ChildProcess child(std::move(command), {}, input.empty() ? std::filesystem::path() : script);
    const std::string output = child.readToEnd();
    const int status = child.wait();
    const double seconds = secondsSince(start);
    if (status != 0 && status != missed)
        throw std::runtime_error(
            fmt::format("{} failed ({}):\n{}", program, status,
                        output.substr(output.size() - std::min<std::size_t>(output.size(), 2000))));
    return {output, seconds};
}

void measureDrive() {
    const std::string script = fmt::format("seed {}\nopen 4\nplay 40\nopen 0\nplay 40\nopen lobby\n", measuredSeed);
    const auto [output, seconds] = run({sibling("korvana-drive").string(), "--trace"}, script);
    // The last event of the trace tells the game's time at the end.
    double played = 0;
    std::istringstream lines(output);
    for (std::string line; std::getline(lines, line);)
        if (const auto tab = line.find('\t'); tab != std::string::npos && tab > 0 && std::isdigit(line[0]))
            played = std::max(played, std::stod(line.substr(0, tab)));
    report("drive-played-s", played);
    report("drive-real-s", seconds);
}

void measureBake(const std::filesystem::path& folder) {
    std::filesystem::remove_all(folder);
    const std::vector<std::string> bake{
        sibling("korvana-bake").string(), "--class", "wh-1280x720", "--output", (folder / "baked").string(), "--cache",
        (folder / "cache").string()};
    report("bake-s", run(bake).second);
    report("rebake-s", run(bake).second);
}

void measureService() {
    // It ends with 1 when the ratio is below its goal: the row then says so, with the figure.
    const auto [output, seconds] = run({sibling("korvana-bench-service").string()}, {}, 1);
    // "… saves/s; pgbench: … updates/s; ratio R (goal G)"
    const auto at = output.find("ratio ");
    if (at == std::string::npos)
        throw std::runtime_error("korvana-bench-service said:\n" + output);
    report("service-ratio", std::stod(output.substr(at + 6)));
    const auto saves = output.find("clients: ");
    const auto updates = output.find("pgbench: ");
    if (saves != std::string::npos && updates != std::string::npos) {
        report("service-saves", std::stod(output.substr(saves + 9)));
        report("pgbench-updates", std::stod(output.substr(updates + 9)));
    }
}

// ---------------------------------------------------------------------------------------------------------------------
// The table.

/// Over the last minute: the machine is shared, and the waits and the rates suffer first when it is busy.
std::string loadAverage() {
    std::ifstream file("/proc/loadavg");
    std::string minute;
    file >> minute;
    return minute;
}

/// A figure that is reported more than once, by a repeated measurement, counts by its median.
struct Figures {
    std::map<std::string, std::vector<double>> values;
    std::map<std::string, std::vector<std::string>> texts;
    std::vector<std::string> failures;
    std::string loadBefore = loadAverage();

    double operator[](const std::string& name) const {
        const auto found = values.find(name);
        return found == values.end() ? std::nan("") : percentile(found->second, 0.5);
    }
    double most(const std::string& name) const {
        const auto found = values.find(name);
        return found == values.end() ? std::nan("") : percentile(found->second, 1);
    }
    /// The work of the longest of the frames "NAME-ms", which "NAME-where" tells in words.
    std::string textOfMost(const std::string& name) const {
        const auto numbers = values.find(name + "-ms");
        const auto words = texts.find(name + "-where");
        if (numbers == values.end() || words == texts.end() || words->second.size() != numbers->second.size())
            return {};
        const auto longest = std::ranges::max_element(numbers->second) - numbers->second.begin();
        const std::string& text = words->second[static_cast<std::size_t>(longest)];
        // The figure stands in its own column.
        return text.substr(text.find(" during ") + 1);
    }
};

/// Runs one measurement in a child of this program, and gathers the figures that it reports.
void gather(Figures& figures, const std::string& measurement, const std::vector<std::string>& arguments = {}) {
    fmt::print(stderr, "measuring: {}\n", measurement);
    std::vector<std::string> command{"/proc/self/exe", "--measure", measurement};
    command.insert(command.end(), arguments.begin(), arguments.end());
    test::ChildProcess child(command);
    std::string tail;
    while (const auto line = child.readLine()) {
        std::istringstream words(*line);
        std::string kind, name;
        std::getline(words, kind, '\t');
        std::getline(words, name, '\t');
        std::string value;
        std::getline(words, value);
        if (kind == "figure")
            figures.values[name].push_back(std::stod(value));
        else if (kind == "text")
            figures.texts[name].push_back(value);
        else
            tail = (tail + *line + "\n").substr(tail.size() > 4000 ? tail.size() - 4000 : 0);
    }
    if (child.wait() != 0)
        figures.failures.push_back(fmt::format("{} failed; its last words:\n{}", measurement, tail));
}

struct Row {
    std::string what;
    std::string measured;
    std::string goal;
    /// None when it was not measured.
    std::optional<bool> met;
};

/// A figure that was not measured is NaN, and so is every sum of it.
std::optional<bool> judged(double figure, bool met) {
    return std::isnan(figure) ? std::nullopt : std::optional(met);
}

void printTable(const Figures& f, bool markdown) {
    const double megabyte = 1 << 20;
    const double ratio = f["frame-median-ms"] / f["layers-median-ms"];
    const double above = (f["game-bytes"] - f["empty-bytes"]) / megabyte;
    const double growth = f["growth-bytes"] / megabyte;
    const double speed = f["drive-played-s"] / f["drive-real-s"];
    // Flat: what a trip leaves behind is too little to see, under 8 kB a trip on average.
    const double flatBound = f["trips"] * 8.0 / 1024;
    const std::vector<Row> rows{
        {"game's work in a frame (update and batching), spins and wins, 99th percentile",
         fmt::format("{:.2f} ms (most {:.2f} ms, {:.0f} frames)", f["work-p99-ms"], f["work-max-ms"], f["frames"]),
         "<= 1 ms", judged(f["work-p99-ms"], f["work-p99-ms"] <= 1)},
        {"draw calls in a machine's frame", fmt::format("{:.0f} at most", f["draw-calls"]), "<= 20",
         judged(f["draw-calls"], f["draw-calls"] <= 20)},
        {"machine frame on the software renderer / three full-screen blended layers",
         fmt::format("{:.2f} ({:.1f} ms / {:.1f} ms)", ratio, f["frame-median-ms"], f["layers-median-ms"]), "<= 1.5",
         judged(ratio, ratio <= 1.5)},
        {"start to the login screen, median", fmt::format("{:.2f} s (most {:.2f} s)", f["start-s"], f.most("start-s")),
         "<= 0.5 s", judged(f["start-s"], f["start-s"] <= 0.5)},
        {"tile tap to a playable machine, installed, median",
         fmt::format("{:.2f} s (most {:.2f} s)", f["open-s"], f.most("open-s")), "<= 0.5 s",
         judged(f["open-s"], f["open-s"] <= 0.5)},
        {"longest frame during play: spins, wins, pop-ups, free spins and bonus games",
         fmt::format("{:.0f} ms ({})", f.most("play-stall-ms"), f.textOfMost("play-stall")), "<= 33 ms",
         judged(f.most("play-stall-ms"), f.most("play-stall-ms") <= 33)},
        {"longest frame at start-up, to the login screen",
         fmt::format("{:.0f} ms ({})", f.most("start-stall-ms"), f.textOfMost("start-stall")), "<= 50 ms",
         judged(f.most("start-stall-ms"), f.most("start-stall-ms") <= 50)},
        {"memory above an empty GL window",
         fmt::format("{:.0f} MB (the lobby alone {:.0f} MB)", above, (f["lobby-bytes"] - f["empty-bytes"]) / megabyte),
         "<= 120 MB", judged(above, above <= 120)},
        {"memory growth over many trips between lobby and machines",
         fmt::format("{:+.1f} MB over {:.0f} trips", growth, f["trips"]), fmt::format("flat (< {:.1f} MB)", flatBound),
         judged(growth, growth < flatBound)},
        {"korvana-drive, game time per real time", fmt::format("{:.0f}x", speed), ">= 100x",
         judged(speed, speed >= 100)},
        {"baking one class", fmt::format("{:.1f} s", f["bake-s"]), "<= 60 s", judged(f["bake-s"], f["bake-s"] <= 60)},
        {"baking it again with nothing changed", fmt::format("{:.2f} s", f["rebake-s"]), "<= 1 s",
         judged(f["rebake-s"], f["rebake-s"] <= 1)},
        {"service on PostgreSQL, 32 clients saving / pgbench one-row updates",
         fmt::format("{:.2f} ({:.0f} / {:.0f} a second)", f["service-ratio"], f["service-saves"], f["pgbench-updates"]),
         ">= 0.5", judged(f["service-ratio"], f["service-ratio"] >= 0.5)},
    };
    if (markdown) {
        fmt::print("| what | measured | goal | met |\n|---|--:|--:|:-:|\n");
        for (const Row& row : rows)
            fmt::print("| {} | {} | {} | {} |\n", row.what, row.met ? row.measured : "", row.goal,
                       !row.met   ? "not measured"
                       : *row.met ? "yes"
                                  : "**no**");
    } else {
        for (const Row& row : rows)
            fmt::print("{:<80} {:>30}  {:<16} {}\n", row.what, row.met ? row.measured : "", row.goal,
                       !row.met   ? "not measured"
                       : *row.met ? "met"
                                  : "NOT MET");
    }
    fmt::print("\nThe load average of this machine of {} cores: {} before, {} after.\n",
               std::thread::hardware_concurrency(), f.loadBefore, loadAverage());
    if (const auto found = f.texts.find("renderer"); found != f.texts.end())
        fmt::print("GL renderer: {}\n", found->second.front());
    for (const auto& [name, what] : {std::pair{"play-stall-where", "during play"},
                                     {"way-in-stall-where", "on the way from the lobby into a machine"},
                                     {"start-stall-where", "at start-up"}})
        if (const auto found = f.texts.find(name); found != f.texts.end())
            fmt::print("The longest frame {} in each run of the waits:\n  {}\n", what,
                       fmt::join(found->second, "\n  "));
}

} // namespace

int main(int argc, char** argv) try {
    std::string measurement;
    std::vector<std::string> skipped;
    std::filesystem::path bakeFolder;
    int trips = 200;
    bool markdown = false;
    CLI::App app("Measures the game's speed figures at 1280x720 and prints each with its goal. Run it in the project's "
                 "root, with the content baked for wh-1280x720.",
                 "korvana-figures");
    app.add_option("--skip", skipped, "Leave out measurements: frames, waits, memory, drive, bake, service")
        ->check(CLI::IsMember({"frames", "waits", "memory", "drive", "bake", "service"}));
    app.add_option("--bake-folder", bakeFolder, "Where the bake goes, from nothing (default: a temporary folder)");
    app.add_option("--trips", trips, "Trips between the lobby and the machines")->capture_default_str();
    app.add_flag("--markdown", markdown, "Print the table in Markdown");
    app.add_option("--measure", measurement, "Take one measurement and report its figures (used by the table)")
        ->group("");
    CLI11_PARSE(app, argc, argv);

    if (measurement == "frames")
        measureFrames();
    else if (measurement == "waits")
        measureWaits();
    else if (measurement == "empty")
        measureEmptyWindow();
    else if (measurement == "trips")
        measureTrips(trips);
    else if (measurement == "drive")
        measureDrive();
    else if (measurement == "bake")
        measureBake(bakeFolder);
    else if (measurement == "service")
        measureService();
    if (!measurement.empty())
        return 0;

    const auto skips = [&](std::string_view name) { return std::ranges::find(skipped, name) != skipped.end(); };
    Figures figures;
    if (!skips("frames"))
        gather(figures, "frames");
    if (!skips("waits"))
        for (int run = 0; run < 3; ++run)
            gather(figures, "waits");
    if (!skips("memory")) {
        gather(figures, "empty");
        gather(figures, "trips", {"--trips", std::to_string(trips)});
    }
    if (!skips("drive"))
        gather(figures, "drive");
    if (!skips("bake")) {
        std::optional<runtime::TemporaryFolder> temporary;
        if (bakeFolder.empty())
            bakeFolder = temporary.emplace().path() / "bake";
        gather(figures, "bake", {"--bake-folder", bakeFolder.string()});
    }
    if (!skips("service"))
        gather(figures, "service");
    printTable(figures, markdown);
    for (const std::string& failure : figures.failures)
        fmt::print(stderr, "\n{}\n", failure);
    return figures.failures.empty() ? 0 : 2;
} catch (const std::exception& error) {
    fmt::print(stderr, "korvana-figures: {}\n", error.what());
    return 2;
}
