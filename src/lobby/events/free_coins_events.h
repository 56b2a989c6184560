/*
 * Names the events that pass between the lobby's free-coins views, commands and services. The
 * template argument fixes what an event carries, so a sender and a listener that disagree on it do
 * not compile.
 */
#pragma once

#include "lobby/model/lobby_vos.h"
#include "platform/base/event.h"

#include <string>

namespace korvana::lobby {

struct UTCEventType {
    /// Carries the time service's reply.
    static constexpr Event<std::string> FETCHED{"UTCEventType.FETCHED"};
    static constexpr Event<> AVAILABLE{"UTCEventType.AVAILABLE"};
};

// Sent by CountdownTimerService. The last second sends TICK with "00:00:00" first and TIME_UP
// straight after it.
struct TimerEventType {
    /// Carries the remaining time, as "00:00:09".
    static constexpr Event<std::string> TICK{"TimerEvent.TICK"};
    static constexpr Event<> TIME_UP{"TimerEvent.TIME_UP"};
};

struct HourlyBonusEventType {
    static constexpr Event<> INIT_REQUEST{"HourlyBonusEventType.INIT_REQUEST"};
    static constexpr Event<> GIVE_BONUS_REQUEST{"HourlyBonusEventType.GIVE_BONUS_REQUEST"};
    // Carries the bars to light: those of past collections and those of the bonus on offer.
    static constexpr Event<HourlyBonusViewVO> SHOW_COLLECT{"HourlyBonusEventType.SHOW_COLLECT"};
    /// Carries the number of collections in the running cycle.
    static constexpr Event<int> SHOW_COLLECTED{"HourlyBonusEventType.SHOW_COLLECTED"};
    static constexpr Event<> COLLECT_REQUEST{"HourlyBonusEventType.COLLECT_REQUEST"};
    static constexpr Event<> MEGA_BONUS_TRIGGER{"HourlyBonusEventType.MEGA_BONUS_TRIGGER"};
};

struct MegaBonusEventType {
    static constexpr Event<> INIT_REQUEST{"MegaBonusEventType.INIT_REQUEST"};
    // Carries the drawn wheel: its amounts clockwise from the top, and how many sectors it has to
    // turn.
    static constexpr Event<MegaBonusVO> INIT_COMPLETE{"MegaBonusEventType.INIT_COMPLETE"};
    static constexpr Event<> STOP{"MegaBonusEventType.STOP"};
    static constexpr Event<> COLLECT_REQUEST{"MegaBonusEventType.COLLECT_REQUEST"};
    static constexpr Event<> COLLECTION_COMPLETED{"MegaBonusEventType.COLLECTION_COMPLETED"};
};

} // namespace korvana::lobby
