/*
 * Runs callbacks on two clocks kept in the runtime's shared state. What moves with the frames sits
 * in slots that a tick goes through in order; delayed and per-frame callbacks are wrapped in
 * objects of the same kind, which the clock then owns. Leaving the clock only empties a slot, and
 * the slots close up once the tick is through. Calls for a later turn or after real time wait in
 * queues of their own. The owner's lifetime is looked at just before a call, so nothing starts for
 * an owner that has ended.
 */
#include "platform/runtime/clock.h"

#include "platform/base/turn.h"
#include "platform/runtime/internal/state.h"

#include <random>

namespace korvana::runtime {
namespace {

/// Thirty sixtieths of a second must make half a second, however the sum is rounded.
constexpr double tolerance = 1e-9;

class DelayedCall final : public Animatable {
public:
    DelayedCall(double seconds, std::function<void()> callback) : left_(seconds), callback_(std::move(callback)) {}

    void advanceTime(double seconds) override {
        left_ -= seconds;
        // A delay of zero or less is due in the first tick that reaches it.
        if (left_ > tolerance)
            return;
        // The emptied slot still owns this object until the gaps are closed, so `callback_` can be
        // called afterwards.
        stopAnimating();
        callback_();
    }

private:
    double left_;
    std::function<void()> callback_;
};

class FrameCall final : public Animatable {
public:
    explicit FrameCall(std::function<void(double)> callback) : callback_(std::move(callback)) {}
    void advanceTime(double seconds) override { callback_(seconds); }

private:
    std::function<void(double)> callback_;
};

} // namespace

void Animatable::startAnimating(const Owner& owner) {
    // Still in a slot, but for an owner that has ended: giving up that slot makes this join at the
    // end like a newcomer.
    if (!isAnimating())
        stopAnimating();
    state().frameClock.add(*this, owner.lifetime());
}

void Animatable::stopAnimating() {
    if (clock_)
        clock_->remove(*this);
}

void FrameClock::add(Animatable& animatable, Lifetime lifetime) {
    animatable.lifetime_ = std::move(lifetime);
    if (animatable.clock_)
        return;
    animatable.clock_ = this;
    animatable.slot_ = slots_.size();
    slots_.push_back({&animatable});
}

void FrameClock::adopt(std::unique_ptr<Animatable> animatable, Lifetime lifetime) {
    add(*animatable, std::move(lifetime));
    // `add()` has put the new object in the last slot, which holds only because it was on no clock
    // before.
    slots_.back().adopted = std::move(animatable);
}

// Keeps the empty slot in place, so that a running tick's indexes stay true. An adopted object
// lives on, as it may be in the middle of its own `advanceTime()`.
void FrameClock::remove(Animatable& animatable) {
    slots_[animatable.slot_].animatable = nullptr;
    animatable.clock_ = nullptr;
}

void FrameClock::tick(double seconds) {
    time_ += seconds;
    // What joins during the tick lands behind `count`, so nothing advances twice.
    for (std::size_t index = 0, count = slots_.size(); index < count; ++index) {
        Animatable* const animatable = slots_[index].animatable;
        if (!animatable)
            continue;
        if (animatable->isAnimating())
            Turn::run([&] { animatable->advanceTime(seconds); });
        else
            remove(*animatable);
    }
    closeGaps();
}

void FrameClock::clear() {
    // Destroying callbacks may put new ones on the clock, so this repeats until none is left.
    while (!slots_.empty()) {
        for (const Slot& slot : slots_)
            if (slot.animatable)
                remove(*slot.animatable);
        closeGaps();
    }
}

// Moves the taken slots forward in their order and renumbers them: of A, empty, C, the last gets
// slot 1 and two slots remain.
void FrameClock::closeGaps() {
    std::size_t kept = 0;
    for (Slot& slot : slots_) {
        if (slot.animatable) {
            slot.animatable->slot_ = kept;
            std::swap(slots_[kept++], slot);
        } else if (slot.adopted) {
            retired_.push_back(std::move(slot.adopted));
        }
    }
    slots_.resize(kept);
    // Only now, because what a callback has captured may use the clock as it goes.
    const Turn turn;
    retired_.clear();
}

void Timers::addLater(Lifetime lifetime, std::function<void()> callback) {
    later_.push_back({std::move(lifetime), std::move(callback)});
}

void Timers::addTimeout(Lifetime lifetime, double dueTime, std::function<void()> callback) {
    timeouts_.emplace(dueTime, Call{std::move(lifetime), std::move(callback)});
}

void Timers::run(Call call) {
    if (call.lifetime.alive())
        Turn::run(call.callback);
}

void Timers::runLater() {
    // What a callback adds here still runs in this same pass.
    while (!later_.empty()) {
        Call call = std::move(later_.front());
        later_.pop_front();
        run(std::move(call));
    }
}

void Timers::runTimeouts(double now) {
    // Taken out before the first one runs, so a timeout that a callback sets waits for the next
    // pass, even one of no length.
    std::vector<Call> due;
    while (!timeouts_.empty() && timeouts_.begin()->first <= now + tolerance)
        due.push_back(std::move(timeouts_.extract(timeouts_.begin()).mapped()));
    for (Call& call : due)
        run(std::move(call));
}

void Timers::clear() {
    // Each pass destroys the calls it took, and what they captured may add more.
    while (!later_.empty() || !timeouts_.empty()) {
        const auto later = std::exchange(later_, {});
        const auto timeouts = std::exchange(timeouts_, {});
    }
}

void delay(const Owner& owner, double seconds, std::function<void()> callback) {
    state().frameClock.adopt(std::make_unique<DelayedCall>(seconds, std::move(callback)), owner.lifetime());
}

void everyFrame(const Owner& owner, std::function<void(double)> callback) {
    state().frameClock.adopt(std::make_unique<FrameCall>(std::move(callback)), owner.lifetime());
}

double frameTime() {
    return state().frameClock.time();
}

void setTimeout(const Owner& owner, std::chrono::duration<double, std::milli> time, std::function<void()> callback) {
    // Milliseconds become seconds here: 1500 at a real time of 2 is due at 3.5.
    state().timers.addTimeout(owner.lifetime(), realTime() + time.count() / 1000, std::move(callback));
}

void later(const Owner& owner, std::function<void()> callback) {
    state().timers.addLater(owner.lifetime(), std::move(callback));
}

double spread(double from, double to) {
    return std::uniform_real_distribution<double>(from, to)(state().spread);
}

double realTime() {
    const auto& runtime = state();
    if (runtime.options.virtualClock)
        return static_cast<double>(runtime.steps) / Runtime::framesPerSecond;
    // The steady clock does not jump when somebody sets the system's time, unlike the one behind
    // `wallTime()`.
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - runtime.start).count();
}

double wallTime() {
    const auto& runtime = state();
    const auto seconds = [](auto moment) { return std::chrono::duration<double>(moment.time_since_epoch()).count(); };
    if (runtime.options.virtualClock)
        return seconds(runtime.wallStart) + realTime();
    return seconds(std::chrono::system_clock::now());
}

} // namespace korvana::runtime
