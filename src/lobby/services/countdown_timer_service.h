#pragma once

#include "platform/mvc/actor.h"

namespace korvana::lobby {

/// One countdown in real time. It sends TimerEventType::TICK every second, and TIME_UP right after the last one.
class CountdownTimerService : public mvc::Actor {
public:
    /// A countdown is at least one second long.
    void start(int countdownSeconds);

private:
    void scheduleTick();
    void tick();

    int remaining_ = 0;
    double endTime_ = 0;
    Activity running_;
};

} // namespace korvana::lobby
