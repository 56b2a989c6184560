#include "platform/runtime/runtime.h"

#include "platform/base/turn.h"
#include "platform/runtime/internal/state.h"
#include "platform/runtime/window.h"

#include <malloc.h>
#include <sys/utsname.h>

#include <cmath>
#include <stdexcept>

namespace korvana::runtime {
namespace {

using Clock = std::chrono::steady_clock;
using Seconds = std::chrono::duration<double>;

Runtime::State* current = nullptr;

void answerReady(Runtime::State& state) {
    state.timers.runLater();
    state.workers.answerReady();
    state.timers.runLater();
}

void letTimePass(Runtime::State& state, double seconds) {
    if (state.active || state.executeInBackground)
        state.timers.runTimeouts(realTime());
    if (state.active)
        state.frameClock.tick(seconds);
}

} // namespace

Runtime::State& state() {
    if (!current)
        throw std::logic_error("No Runtime is running.");
    return *current;
}

Runtime::Runtime(RuntimeOptions options) {
    if (current)
        throw std::logic_error("A Runtime is running already.");
    // Decoded images and downloaded archives come and go by megabytes. Left to itself, the allocator raises the size
    // from which it maps a block on its own once a few such blocks are freed, and from then on keeps what they held in
    // its heaps: the game would hold hundreds of megabytes that it no longer uses.
    // The software GL takes blocks of 64 KiB for the commands of each frame that it draws, a few a frame, and frees
    // them after it. In the game thread's heap they lie among what lives long, so every page that one of them ever
    // wrote stays with the process: over a few hundred screens that adds megabytes, more or less by chance, and none
    // goes back. Mapped on its own, a block holds only the pages that it wrote, and only while it lives.
    constexpr int ownMappingFrom = 64 * 1024;
    mallopt(M_MMAP_THRESHOLD, ownMappingFrom);
    state_ = std::make_unique<State>(std::move(options));
    current = state_.get();
}

Runtime::~Runtime() {
    // What the callbacks have captured may still use the runtime as it goes.
    state_->workers.close();
    std::exchange(state_->whenActive, {});
    stopAllVoices();
    state_->timers.clear();
    state_->frameClock.clear();
    state_->timers.clear();
    current = nullptr;
}

void Runtime::run(Window& window, const std::function<void()>& draw) {
    constexpr auto period = std::chrono::duration_cast<Clock::duration>(Seconds(1.0 / framesPerSecond));
    constexpr int inactiveWaitMilliseconds = 100;
    // After a stall the game goes on from where it was, so that the player misses nothing.
    constexpr double longestTick = 0.25;

    state_->mixer.openDevice();
    auto lastTick = Clock::now();
    auto nextFrame = lastTick;
    while (window.pumpEvents(*this, state_->active ? 0 : inactiveWaitMilliseconds)) {
        const auto now = Clock::now();
        answerReady(*state_);
        letTimePass(*state_, std::min(Seconds(now - std::exchange(lastTick, now)).count(), longestTick));
        state_->timers.runLater();
        if (!state_->active)
            continue;
        Turn::run(draw);
        window.present();
        nextFrame = std::max(nextFrame + period, Clock::now());
        std::this_thread::sleep_until(nextFrame);
    }
    state_->mixer.setPaused(true);
}

void Runtime::step() {
    settle();
    ++state_->steps;
    letTimePass(*state_, 1.0 / framesPerSecond);
    settle();
}

void Runtime::advance(double seconds) {
    for (auto steps = static_cast<std::int64_t>(std::ceil(seconds * framesPerSecond - 1e-6)); steps > 0; --steps)
        step();
}

void Runtime::settle() {
    if (!state_->waitsForWork)
        return answerReady(*state_);
    do
        state_->timers.runLater();
    while (state_->workers.answerOldest());
}

void Runtime::setWaitsForWork(bool waits) {
    state_->waitsForWork = waits;
}

void Runtime::setAnswerDelays(double networkSeconds, double deviceSeconds) {
    for (const Lane lane : {Lane::Compute, Lane::Files, Lane::Network, Lane::Saves})
        state_->workers.setDelay(lane, lane == Lane::Network ? networkSeconds : deviceSeconds);
}

void Runtime::setStorageFull(bool full) {
    if (!state_->options.virtualClock)
        throw std::logic_error("Only a runtime on the virtual clock can be made to lack room");
    state_->storage.full = full;
}

void Runtime::setActive(bool active) {
    if (std::exchange(state_->active, active) == active)
        return;
    state_->mixer.setPaused(!active);
    Turn::run([&] { events().dispatch(active ? RuntimeEventType::ACTIVATE : RuntimeEventType::DEACTIVATE); });
    if (active)
        for (const auto& callback : std::exchange(state_->whenActive, {}))
            Turn::run(callback);
}

void Runtime::finishWrites() {
    using namespace std::chrono_literals;
    Turn::run([] { events().dispatch(RuntimeEventType::EXITING); });
    const auto deadline = Clock::now() + 5s;
    for (answerReady(*state_); state_->workers.isWriting() && Clock::now() < deadline; answerReady(*state_))
        std::this_thread::sleep_for(1ms);
}

EventDispatcher& events() {
    static auto* const instance = new EventDispatcher(EventDispatcher::Tracing::On);
    return *instance;
}

bool isActive() {
    return state().active;
}

void whenActive(const Owner& owner, std::function<void()> callback) {
    auto guarded = owner.guard(std::move(callback));
    if (isActive())
        guarded();
    else
        state().whenActive.emplace_back(std::move(guarded));
}

void setExecuteInBackground(bool execute) {
    state().executeInBackground = execute;
}

bool executesInBackground() {
    return state().executeInBackground;
}

std::string manufacturer() {
    return state().options.platform == Platform::IOS ? "Korvana iOS" : "Korvana Android";
}

std::string operatingSystem() {
    utsname system{};
    uname(&system);
    return std::string(system.sysname) + " " + system.release;
}

std::filesystem::path executableFolder() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path();
}

} // namespace korvana::runtime
