/*
 * Runs the game in-process as a headless application and turns requests into pointer events, clock
 * steps or reads of the display tree. All input passes through `point`; waits for a condition go
 * through `waitFor`, which runs frame after frame until the condition holds or the patience is
 * spent. The trace and the random source belong to the driver, not to the application, so queued
 * stops and the seed outlast a restart. Whatever touches the game goes through `application()`,
 * which throws between `quit()` and the next start.
 */
#include "tools/drive/driver.h"

#include "app/application.h"
#include "app/main_entry.h"
#include "platform/base/diagnostics.h"
#include "platform/controls/pop_up_manager.h"
#include "platform/display/inspect.h"
#include "platform/runtime/clock.h"

#include <fmt/core.h>

#include <cmath>
#include <ostream>

namespace korvana::drive {

using Phase = runtime::PointerInput::Phase;

Driver::Driver(app::Options options, std::ostream* traceOutput) : options_(std::move(options)) {
    // The path goes into `options_`, so that every later start finds the same folder. The folder's
    // member is declared before `application_` and is therefore destroyed after it.
    if (options_.data.empty())
        options_.data = temporaryData_.emplace().path();
    for (const auto& problem : {DiagnosticEventType::UNCAUGHT_ERROR, DiagnosticEventType::MISSING_RESOURCE})
        diagnostics().listen(problem, listening_, [this](const std::string& text) { problems_.push_back(text); });
    // `follow` hears the event before it is printed, so queued stops are loaded whether or not
    // there is a trace output.
    trace_.emplace([this, traceOutput](const TracedEvent& event) {
        random_->follow(event.type);
        // Each line goes at once: a reader that kills the game must have heard of every write that it began.
        if (traceOutput)
            *traceOutput << fmt::format("{:.3f}\t{}\t{}\n", event.seconds, event.type, event.payload) << std::flush;
    });
    start();
}

// Defined here because the header only declares `Application`, and a `unique_ptr` needs the
// complete type to delete it.
Driver::~Driver() = default;

void Driver::start() {
    application_ = std::make_unique<app::Application>(options_, app::Application::Mode::Headless);
    // The injector belongs to the application, so the mapping has to be made again for each new
    // one.
    injector().mapValue<core::IRandomNumberGenerator>(random_);
}

void Driver::quit() {
    application_.reset();
}

void Driver::restart() {
    // Assigning in `start()` alone would build the new application while the old one still held
    // the data folder. The trace is cleared in between, which drops the events of the shutdown and
    // keeps those of the startup.
    quit();
    trace_->clear();
    start();
}

void Driver::point(Phase phase, Point stagePoint) {
    // Only a press makes earlier events old. What the press, the moves or the release bring about
    // all counts as new for the next `until`.
    if (phase == Phase::Began)
        trace_->markAllOld();
    const Point pixel = application().main().engine().stageToFrame(stagePoint);
    Turn::run([&] { runtime::events().dispatch(runtime::RuntimeEventType::POINTER, {phase, pixel.x, pixel.y}); });
}

void Driver::hold(Point where, double seconds) {
    point(Phase::Began, where);
    wait(seconds);
    point(Phase::Ended, where);
    runtime().step();
}

void Driver::drag(Point from, Point to, double seconds) {
    // At 60 frames a second, 0.2 s would give 12 steps. The minimum of 1 keeps at least one move
    // in a very short drag.
    const int frames = std::max(static_cast<int>(std::lround(seconds * runtime::Runtime::framesPerSecond)), 1);
    point(Phase::Began, from);
    for (int frame = 1; frame <= frames; ++frame) {
        runtime().step();
        // Worked out from the start each time, so no error adds up and the last step lands on
        // `to`: from 100 to 220 in 12 frames gives 110, 120, up to 220.
        point(Phase::Moved, {from.x + (to.x - from.x) * frame / frames, from.y + (to.y - from.y) * frame / frames});
    }
    point(Phase::Ended, to);
    runtime().step();
}

void Driver::wait(double seconds) {
    runtime().advance(seconds);
}

void Driver::waitFor(std::string_view what, const std::function<bool()>& isThere) {
    const double deadline = runtime::realTime() + patience;
    // The condition comes before the deadline, so one that already holds returns without running a
    // frame. It may itself tap and run frames, as `openLobby` does.
    while (!isThere()) {
        if (runtime::realTime() >= deadline)
            throw DriveError(fmt::format("waited {} s in vain for {}", patience, what));
        runtime().step();
    }
}

void Driver::until(std::string_view eventType) {
    waitFor(eventType, [&] {
        if (trace_->takeNew(eventType))
            return true;
        // Each look thus covers only what came since the last one, and events passed over here are
        // not found by a later `until`.
        trace_->markAllOld();
        return false;
    });
}

void Driver::waitUntilShown(std::string_view name) {
    waitFor(name, [&] { return isShown(name); });
}

void Driver::tapInTurn(std::initializer_list<std::string_view> buttons) {
    constexpr double growingSeconds = 0.6;
    for (const std::string_view button : buttons) {
        waitUntilShown(button);
        wait(growingSeconds);
        // The name is looked up afresh after the wait, so the tap goes to the centre that the
        // button has by then.
        tap(button);
    }
}

std::string Driver::tree() {
    return display::describeTree(stage());
}

void Driver::shot(const std::filesystem::path& file) {
    application().main().engine().capture(application().window()).savePng(file);
}

display::DisplayObject* Driver::find(std::string_view name) {
    return display::findShown(stage(), name);
}

display::DisplayObject& Driver::node(std::string_view name) {
    if (display::DisplayObject* const found = find(name))
        return *found;
    throw DriveError(fmt::format("nothing named \"{}\" is shown", name));
}

std::optional<std::string> Driver::coverOf(const display::DisplayObject& node) {
    const display::DisplayObject* const hit = stage().hitTest(centerOf(node));
    if (hit == &node)
        return std::nullopt;
    // The nodes come in drawing order, so the last pop-up is the topmost. It is named even if the
    // tap would hit some node inside it, since that says more about what is in the way.
    std::vector<display::DisplayObject*> covering = shownNodes();
    std::erase_if(covering,
                  [](const display::DisplayObject* shown) { return !controls::PopUpManager::isPopUp(*shown); });
    if (!covering.empty())
        return display::className(*covering.back());
    return hit ? display::className(*hit) : "nothing";
}

std::vector<std::string> Driver::texts() {
    return display::shownTexts(stage());
}

std::vector<std::string> Driver::texts(std::string_view name) {
    display::DisplayObject& named = node(name);
    if (display::Container* const container = named.asContainer())
        return display::shownTexts(*container);
    // A node that is no container gives exactly one entry, even if its text is empty.
    return {std::string(named.shownText())};
}

std::vector<display::DisplayObject*> Driver::shownNodes() {
    return display::shownNodes(stage());
}

Point Driver::centerOf(const display::DisplayObject& node) {
    const display::Rect bounds = node.stageBounds();
    return {bounds.x + bounds.width / 2, bounds.y + bounds.height / 2};
}

display::Stage& Driver::stage() {
    return application().main().engine().stage();
}

mvc::Injector& Driver::injector() {
    return application().main().shell().injector();
}

display::Container* Driver::screen() {
    return application().main().shell().screen();
}

runtime::Runtime& Driver::runtime() {
    return application().runtime();
}

app::Application& Driver::application() {
    if (!application_)
        throw DriveError("the game is not running");
    return *application_;
}

} // namespace korvana::drive
