/*
 * Pairs payload types with event strings for signals that go from a view to its mediator. Most
 * carry nothing and only tell that something happened; the frame data and the cell animations
 * bring their data along.
 */
#pragma once

#include "games/common/model/vos.h"
#include "platform/base/event.h"

/// What the engine's views tell their own mediators.
namespace korvana::games {

/// From the reels, the pay lines and the win pop-ups.
struct ViewEventType {
    static constexpr Event<FrameData> FRAME_DATA_PREPARED{"ViewEventType.FRAME_DATA_PREPARED"};
    static constexpr Event<> REEL_VIEW_DOWN_SWIPE_GESTURE{"ViewEventType.REEL_VIEW_DOWN_SWIPE_GESTURE"};
    // Carries no reel index, so a listener that needs to know how many reels have stopped must
    // count these.
    static constexpr Event<> SINGLE_REEL_STOPPED{"ViewEvent.SINGLE_REEL_STOPPED"};
    static constexpr Event<> REEL_ANIMATION_STOPPED{"ViewEvent.REEL_ANIMATION_STOPPED"};
    static constexpr Event<> GAME_UNLOADING{"ViewEvent.GAME_UNLOADING"};
    // Started and stopped both carry Cells, so a listener can tell which cells are meant.
    static constexpr Event<Cells> SYMBOL_BOX_ANIMATION_STARTED{"ViewEvent.SYMBOL_BOX_ANIMATION_STARTED"};
    static constexpr Event<Cells> SYMBOL_BOX_ANIMATION_STOPPED{"ViewEvent.SYMBOL_BOX_ANIMATION_STOPPED"};
    static constexpr Event<> HIDE_BIG_MEGA_WIN_VIEW{"ViewEvent.HIDE_BIG_MEGA_WIN_VIEW"};
    static constexpr Event<> HIDE_FIVE_OF_A_KIND_POPUP{"ViewEvent.HIDE_FIVE_OF_A_KIND_POPUP"};
};

struct LowBalanceViewEventType {
    static constexpr Event<> CLOSE_BUTTON_CLICKED{"LowBalanceViewEvent.CLOSE_BUTTON_CLICKED"};
    static constexpr Event<> BUY_BUTTON_CLICKED{"LowBalanceViewEvent.BUY_BUTTON_CLICKED"};
};

// The same two buttons as in the low-balance pop-up, but under strings of their own, so a mediator
// can tell the pop-ups apart.
struct ZeroBalanceViewEventType {
    static constexpr Event<> CLOSE_BUTTON_CLICKED{"ZeroBalanceViewEventType.CLOSE_BUTTON_CLICKED"};
    static constexpr Event<> BUY_BUTTON_CLICKED{"ZeroBalanceViewEventType.BUY_BUTTON_CLICKED"};
};

} // namespace korvana::games
