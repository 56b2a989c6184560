#pragma once

#include "bg/common/rules/models.h"

namespace korvana::bg {

struct AssetsEventType {
    static constexpr Event<> LOAD_REQ{"Bg.AssetsEventType.LOAD_REQ"};
    /// Carries the ratio that has been loaded.
    static constexpr Event<double> LOAD_STATUS{"Bg.AssetsEventType.LOAD_STATUS"};
    static constexpr Event<> LOAD_COMPLETED{"Bg.AssetsEventType.LOAD_COMPLETED"};
};

/// The course of every mini-game. A game derives a group of the same name that adds its own events.
struct GameEventType {
    /// Carries the base multiplier.
    static constexpr Event<double> SESSION_INIT_REQ{"GameEventType.SESSION_INIT_REQ"};
    static constexpr Event<> SESSION_INITIALIZED{"GameEventType.SESSION_INITIALIZED"};
    static constexpr Event<> INTRO_PAGE_DONE{"GameEventType.INTRO_PAGE_DONE"};
    static constexpr Event<> INIT_MASTER_VIEW_REQ{"GameEventType.INIT_MASTER_VIEW_REQ"};
    static constexpr Event<> GAME_OVER{"GameEventType.GAME_OVER"};

    static constexpr Event<> INIT_SCORE_REQ{"GameEventType.INIT_SCORE_REQ"};
    static constexpr Event<ScoreVO> SCORE_INITIALIZED{"GameEventType.SCORE_INITIALIZED"};
    static constexpr Event<> COLLECT_BONUS_REQUEST{"GameEventType.COLLECT_BONUS_REQUEST"};
    /// Carries the coins that were credited.
    static constexpr Event<double> BONUS_COLLECTION_COMPLETE{"GameEventType.COLLECTION_COMPLETE"};
};

/// From a screen to its own mediator.
struct ViewEventType {
    static constexpr Event<> INTRO_VIEW_START_BTN_CLICKED{"ViewEventType.INTRO_VIEW_START_BTN_CLICKED"};
    static constexpr Event<> BACK_TO_GAME_BTN_CLICKED{"ViewEventType.BACK_TO_GAME_BTN_CLICKED"};
};

} // namespace korvana::bg
