#pragma once

#include "platform/base/owner.h"

#include <chrono>
#include <cstddef>
#include <functional>

/// The two clocks. The frame clock ticks once a frame and stands still while the application is inactive; what is on
/// it advances in the order in which it was put there, each in a turn of its own, and first in the tick after that.
namespace korvana::runtime {

class FrameClock;

/// Something that moves with the frame clock. It leaves the clock when it is destroyed.
class Animatable {
public:
    Animatable() = default;
    Animatable(const Animatable&) = delete;
    Animatable& operator=(const Animatable&) = delete;
    virtual ~Animatable() { stopAnimating(); }

    /// Puts this on the frame clock for as long as `owner` lives. Being on it already only changes the owner.
    void startAnimating(const Owner& owner);
    void stopAnimating();
    bool isAnimating() const { return clock_ && lifetime_.alive(); }

    virtual void advanceTime(double seconds) = 0;

private:
    friend class FrameClock;

    FrameClock* clock_ = nullptr;
    std::size_t slot_ = 0;
    Lifetime lifetime_;
};

/// Calls back once, after so many seconds of the frame clock; in the next tick at the earliest.
void delay(const Owner& owner, double seconds, std::function<void()> callback);

/// Calls back in every tick, with the seconds since the last, until `owner` ends (use an Activity to stop it).
void everyFrame(const Owner& owner, std::function<void(double seconds)> callback);

/// The seconds that the frame clock has run.
double frameTime();

/// Calls back once, after so much real time, whatever the frame clock does.
void setTimeout(const Owner& owner, std::chrono::duration<double, std::milli> time, std::function<void()> callback);

/// Calls back in a later turn, before the next frame: how a service answers when the answer is at hand.
void later(const Owner& owner, std::function<void()> callback);

/// A factor drawn evenly from [from, to), that spreads the waits of devices which must not come back in step. Under
/// the virtual clock the draws are the same in every run.
double spread(double from, double to);

/// The seconds of real time since the runtime started. Under the virtual clock this is virtual too.
double realTime();

/// The seconds since 1970. Under the virtual clock it moves with `realTime()`.
double wallTime();

} // namespace korvana::runtime
