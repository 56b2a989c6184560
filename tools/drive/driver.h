#pragma once

#include "app/options.h"
#include "platform/display/button.h"
#include "platform/display/stage.h"
#include "platform/mvc/injector.h"
#include "platform/runtime/temporary_folder.h"
#include "tools/drive/rigged_random.h"
#include "tools/drive/trace.h"

#include <initializer_list>
#include <iosfwd>
#include <optional>
#include <stdexcept>

namespace korvana::app {
class Application;
}

namespace korvana::drive {

/// A command that could not be carried out.
class DriveError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct PlayerState {
    struct Record {
        double balance = 0;
        double xp = 0;
    };

    /// What the header shows.
    double balance = 0;
    /// As the service has it now.
    Record record;
};

/// Plays the whole real game without a display, on the virtual clock. Input goes through the real hit test.
/// An operation that fails throws a DriveError.
class Driver {
public:
    /// How long a wait for something may take, in seconds of game time.
    static constexpr double patience = 120;

    /// Starts the game; no frame has run yet. Without a data folder it uses a fresh temporary one.
    explicit Driver(app::Options options = {}, std::ostream* traceOutput = nullptr);
    ~Driver();

    /// Quits normally and starts again on the same data folder, with an empty trace.
    void restart();
    /// Quits normally; only `restart()` and `takeProblems()` may follow.
    void quit();
    /// What the next start uses.
    app::Options& options() { return options_; }

    // Each piece of input is followed by one frame.
    /// The centre of the topmost shown node with this name or texture name.
    void tap(std::string_view name) { tap(node(name)); }
    void tap(const display::DisplayObject& node) { tap(centerOf(node)); }
    void tap(Point point) { hold(point, 0); }
    void hold(std::string_view name, double seconds) { hold(centerOf(node(name)), seconds); }
    void hold(Point point, double seconds);
    /// The finger moves evenly, a step each frame, and lets go as it arrives.
    void drag(Point from, Point to, double seconds = 0.2);

    void wait(double seconds);
    /// Runs the clock until the event. One that came since the last input counts, unless an `until` has passed it.
    void until(std::string_view eventType);
    void until(const EventType& event) { until(event.name()); }
    /// `what` completes "waited in vain for".
    void waitFor(std::string_view what, const std::function<bool()>& isThere);
    void waitUntilShown(std::string_view name);
    /// Taps each button in turn, once it is shown and its pop-up has grown in.
    void tapInTurn(std::initializer_list<std::string_view> buttons);

    /// Gets to the lobby by taps: through the login screen as a guest, or back from a machine.
    void openLobby();
    /// Gets to a machine by taps, downloading it if need be, and waits until it has loaded.
    void open(int gameId);
    /// In the lobby: turns the pages until the machine's tile is in view, and gives its centre.
    Point reachTile(int gameId);

    /// Queues the stops of one coming spin.
    void stops(std::vector<int> stops) { random_->queueSpin(std::move(stops)); }
    /// Makes the stops that are not queued, and every other draw of the game, the same in every run.
    void seed(unsigned value) { random_->seed(value); }

    /// So many paid spins, tapping through every pop-up, free spin and bonus game, until the machine rests.
    void play(int spins);
    /// Taps through what the machine shows until the event comes, without starting a spin.
    void playUntil(const EventType& event);
    void playUntil(std::string_view what, const std::function<bool()>& isThere);
    /// The buttons that can be tapped now in the machine's pop-ups and its mini-game.
    std::vector<display::Button*> choices();
    /// The choice that playing taps next, or null. Throws once the player has run out of coins.
    display::Button* nextChoice();
    /// Whether the machine's spin button can be tapped.
    bool rests();

    PlayerState state();
    std::string tree();
    void shot(const std::filesystem::path& file);

    /// The topmost shown node with this name or texture name. `find` gives null where `node` fails.
    display::DisplayObject* find(std::string_view name);
    display::DisplayObject& node(std::string_view name);
    bool isShown(std::string_view name) { return find(name) != nullptr; }
    /// What takes a tap at the node's centre in its place: the class of the topmost pop-up, or of that node.
    std::optional<std::string> coverOf(const display::DisplayObject& node);
    /// All shown texts, in drawing order; or those inside one node.
    std::vector<std::string> texts();
    std::vector<std::string> texts(std::string_view name);

    /// The shown nodes of a class, in drawing order.
    template <class T>
    std::vector<T*> shown() {
        std::vector<T*> found;
        for (display::DisplayObject* candidate : shownNodes())
            if (auto* const match = dynamic_cast<T*>(candidate))
                found.push_back(match);
        return found;
    }

    Trace& trace() { return *trace_; }
    display::Stage& stage();
    /// The shell's.
    mvc::Injector& injector();
    /// The lobby's or the machine's root view, or null.
    display::Container* screen();
    runtime::Runtime& runtime();
    app::Application& application();

    /// The uncaught errors and missing resources since the last call.
    std::vector<std::string> takeProblems() { return std::exchange(problems_, {}); }

private:
    void start();
    void tapThrough();
    void point(runtime::PointerInput::Phase phase, Point stagePoint);
    std::vector<display::DisplayObject*> shownNodes();
    static Point centerOf(const display::DisplayObject& node);

    Owner listening_;
    std::vector<std::string> problems_;
    std::optional<runtime::TemporaryFolder> temporaryData_;
    app::Options options_;
    std::shared_ptr<RiggedRandom> random_ = std::make_shared<RiggedRandom>();
    std::optional<Trace> trace_;
    std::size_t tapsThrough_ = 0;
    std::unique_ptr<app::Application> application_;
};

} // namespace korvana::drive
