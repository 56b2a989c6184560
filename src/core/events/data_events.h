/*
 * Names the signals for loading and refreshing data. None carries a payload, so a listener learns
 * that something happened and has to get the data elsewhere.
 */
#pragma once

#include "platform/base/event.h"

namespace korvana::core {

/// The data steps of the shell's start-up.
struct DataEventType {
    static constexpr Event<> START{"DataEvent.START"};
    static constexpr Event<> LOAD_ASSETS_URL_CONFIG_DATA{"DataEvent.LOAD_ASSETS_URL_CONFIG_DATA"};
    static constexpr Event<> ASSETS_URL_CONFIG_LOADED{"DataEvent.ASSETS_URL_CONFIG_LOADED"};
    // This text and that of REFRESH_PLAYER_DATA start with "DataEventType.", the others with
    // "DataEvent.".
    static constexpr Event<> LOAD_GENERIC_DATA_REQ{"DataEventType.LOAD_GENERIC_DATA_REQ"};
    static constexpr Event<> GENERIC_DATA_PARSED{"DataEvent.GENERIC_DATA_PARSED"};
    static constexpr Event<> GAME_STATE_LOADED{"DataEvent.GAME_STATE_LOADED"};
    static constexpr Event<> REFRESH_PLAYER_DATA{"DataEventType.REFRESH_PLAYER_DATA"};
    /// A text request failed.
    static constexpr Event<> ERROR{"DataEvent.ERROR"};
};

} // namespace korvana::core
