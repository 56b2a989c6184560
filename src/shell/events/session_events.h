#pragma once

#include "platform/base/event.h"

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace korvana::shell {

/// The player records that the game keeps on the device are damaged, or gone while their copy stayed; or the device's
/// secret is, without which the player's record cannot be reached from the device.
struct DamagedRecords {
    /// When their last good copy was made, which the player can go back to; none when there is none.
    std::optional<std::chrono::system_clock::time_point> lastGoodCopy;
    bool missing = false;
    /// The device's secret, and not the records.
    bool secret = false;
    /// Where starting anew puts each damaged file, which is never deleted; none when there is nothing to set aside.
    std::vector<std::filesystem::path> setAsideAs;
    /// The files of two keys that each show themselves whole and differ: one was put in the other's place, and either
    /// may be the player's own. Empty when the keys are damaged or missing.
    std::vector<std::filesystem::path> differingKeys;
};

/// Why a step of the start could not be taken.
struct StartUpFailure {
    std::string reason;
    /// The device has no room left for its files.
    bool noRoom = false;
    /// What the player is told, when the error says it in words for them.
    std::string message;
    /// The player is asked how to go on, rather than to try again.
    std::optional<DamagedRecords> damagedRecords;
    /// Nothing was taken that the device does not keep: the screen stays behind the window, and TRY AGAIN goes back to
    /// it once the device can keep the player's coins again.
    bool overPlay = false;
};

/// The steps of the application's start.
struct ApplicationEventType {
    static constexpr Event<> INITIALIZE_REQ{"ApplicationEventType.INITIALIZE"};
    static constexpr Event<> PLAYER_CONNECTION_SUCCESSFUL{"ApplicationEventType.PLAYER_CONNECTION_SUCCESSFUL"};
    static constexpr Event<> PLAYER_CONNECTION_FAILED{"ApplicationEventType.PLAYER_CONNECTION_FAILED"};
    /// Carries the player id that the device is to keep.
    static constexpr Event<std::string> UPDATE_UID_ON_DEVICE{"ApplicationEventType.UPDATE_UID_ON_DEVICE"};
    /// Sent on the display engine, not in the shell's context.
    static constexpr Event<> PRE_LOADER_ADDED{"PRE_LOADER_ADDED"};
    static constexpr Event<> FIRST_TIME_SETUP_REQUEST{"ApplicationEventType.FIRST_TIME_SETUP_REQUEST"};
    static constexpr Event<> FIRST_TIME_SETUP_DONE{"ApplicationEventType.FIRST_TIME_SETUP_DONE"};
    /// A step of the start, or of a new session, failed: the steps stop there until the player tries again.
    static constexpr Event<StartUpFailure> START_UP_FAILED{"ApplicationEventType.START_UP_FAILED"};
    /// The player's choice on damaged records: back to their last good copy, or a new start as a new guest. Either
    /// sets the damaged file aside and starts again.
    static constexpr Event<> RECORDS_BACK_TO_COPY_REQ{"ApplicationEventType.RECORDS_BACK_TO_COPY_REQ"};
    static constexpr Event<> RECORDS_START_ANEW_REQ{"ApplicationEventType.RECORDS_START_ANEW_REQ"};
    /// The player's choice on a device's secret that is lost: a new one, and a new start as a new guest.
    static constexpr Event<> SECRET_START_ANEW_REQ{"ApplicationEventType.SECRET_START_ANEW_REQ"};
    /// TRY AGAIN in a window over play; and the device can keep the player's coins again, so play goes on.
    static constexpr Event<> PLAY_ON_REQ{"ApplicationEventType.PLAY_ON_REQ"};
    static constexpr Event<> PLAY_ON{"ApplicationEventType.PLAY_ON"};
};

/// Changes of the session: who plays, which machine runs, and whether to go on in the background.
struct SessionEventType {
    static constexpr Event<> SESSION_INIT_REQ{"SessionEventType.SESSION_INIT_REQ"};
    static constexpr Event<> SESSION_INITIALIZED{"SessionEventType.SESSION_INITIALIZED"};
    static constexpr Event<> CURRENT_RUNNING_GAME_UPDATED{"SessionEventType.CURRENT_RUNNING_GAME_UPDATED"};
    static constexpr Event<> GAME_DATA_LOADED{"SessionEventType.GAME_DATA_LOADED"};
    static constexpr Event<> REQUEST_BACKGROUND_EXECUTION{"SessionEventType.REQUEST_BACKGROUND_EXECUTION"};
    static constexpr Event<> SUSPEND_BACKGROUND_EXECUTION{"SessionEventType.SUSPEND_BACKGROUND_EXECUTION"};
};

/// A failed request to the backend or the content host, and the player's wish to try again.
struct NetworkEventType {
    static constexpr Event<> ERROR{"NetworkEvent.ERROR"};
    static constexpr Event<> RECONNECT_REQUEST{"NetworkEvent.RECONNECT_REQUEST"};
    static constexpr Event<> CONNECT{"NetworkEvent.CONNECT"};
    static constexpr Event<> COMPLETE{"NetworkEvent.COMPLETE"};
    /// The service has asked for patience for a while: play goes on under a notice, and the saves wait on the device.
    static constexpr Event<> OUTAGE{"NetworkEvent.OUTAGE"};
    /// A save got through again.
    static constexpr Event<> OUTAGE_OVER{"NetworkEvent.OUTAGE_OVER"};
};

} // namespace korvana::shell
