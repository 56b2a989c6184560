#pragma once

#include "platform/runtime/clock.h"

#include <deque>
#include <map>
#include <memory>
#include <vector>

namespace korvana::runtime {

/// The list of all that moves with the frames. A slot that is left stays empty until the tick is over.
class FrameClock {
public:
    void add(Animatable& animatable, Lifetime lifetime);
    /// Takes an animatable that nobody else holds, and frees it once it has left.
    void adopt(std::unique_ptr<Animatable> animatable, Lifetime lifetime);
    void remove(Animatable& animatable);

    void tick(double seconds);
    void clear();
    double time() const { return time_; }

private:
    struct Slot {
        Animatable* animatable = nullptr;
        std::unique_ptr<Animatable> adopted;
    };

    void closeGaps();

    std::vector<Slot> slots_;
    std::vector<std::unique_ptr<Animatable>> retired_;
    double time_ = 0;
};

/// The callbacks that wait for a later turn or for a moment of real time.
class Timers {
public:
    void addLater(Lifetime lifetime, std::function<void()> callback);
    void addTimeout(Lifetime lifetime, double dueTime, std::function<void()> callback);

    /// Runs the callbacks for a later turn, and those that they add.
    void runLater();
    /// Runs the timeouts that are due now; one that they add waits for the next call.
    void runTimeouts(double now);
    void clear();

private:
    struct Call {
        Lifetime lifetime;
        std::function<void()> callback;
    };

    static void run(Call call);

    std::deque<Call> later_;
    std::multimap<double, Call> timeouts_;
};

} // namespace korvana::runtime
