/*
 * Counts down whole seconds by setting one timeout after another, each tick scheduling the next
 * until none remain.
 */
#include "lobby/services/countdown_timer_service.h"

#include "lobby/events/free_coins_events.h"
#include "platform/runtime/clock.h"

#include <fmt/core.h>

#include <algorithm>

namespace korvana::lobby {

void CountdownTimerService::start(int countdownSeconds) {
    // Drops the pending tick of an earlier countdown, so that two never run at once.
    running_.cancel();
    // A count of zero or less becomes 1, so TIME_UP still comes by way of a tick.
    remaining_ = std::max(countdownSeconds, 1);
    endTime_ = runtime::realTime() + remaining_;
    scheduleTick();
}

void CountdownTimerService::scheduleTick() {
    // Timed from the end, so that late ticks do not add up.
    const std::chrono::duration<double> wait(endTime_ - (remaining_ - 1) - runtime::realTime());
    runtime::setTimeout(running_, wait, [this] { tick(); });
}

void CountdownTimerService::tick() {
    --remaining_;
    dispatch(TimerEventType::TICK,
             fmt::format("{:02}:{:02}:{:02}", remaining_ / 3600, remaining_ % 3600 / 60, remaining_ % 60));
    if (remaining_ > 0)
        scheduleTick();
    else
        dispatch(TimerEventType::TIME_UP);
}

} // namespace korvana::lobby
