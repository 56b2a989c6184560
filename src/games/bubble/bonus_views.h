#pragma once

#include "core/layout/layout.h"
#include "games/bubble/rules/bonus_round.h"
#include "games/common/view/reels_view.h"
#include "platform/runtime/number_formatter.h"

namespace korvana::games::bubble {

/// What the views of the bonus round tell their mediators.
struct BgViewEventType {
    /// Carries the index of the picked object.
    static constexpr Event<int> ALL_BG_OBJECTS_SHOWN{"ViewEventType.ALL_BG_OBJECTS_SHOWN"};
    static constexpr Event<> SCORE_BACK_TO_GAME_CLICKED{"ViewEventType.SCORE_BACK_TO_GAME_CLICKED"};
};

/// The reels, which can lift their bonus cells onto a dark layer for the player to pick one.
class ReelsView : public games::ReelsView {
public:
    ReelsView(const ReelsViewConfig& config, const core::Layout& layout, const runtime::NumberFormatter& formatter)
        : games::ReelsView(config), layout_(layout), formatter_(formatter) {}

    void initialiseBonusGame(const BgViewDataVO& deal);
    void removeBonusGame();

private:
    const core::Layout& layout_;
    const runtime::NumberFormatter& formatter_;
    std::vector<int> bonusCells_;
    Weak<display::DisplayObject> layer_;
};

/// Joins the reels to the bonus round, and hands back to the win sequence once the prize is collected.
class ReelsMediator : public games::ReelsMediator {
public:
    void onRegister() override;
};

/// Shows how the picked prize and the bet per line make the win.
class BonusScoreView : public display::Container {
public:
    BonusScoreView(const core::Layout& layout, const runtime::NumberFormatter& formatter);

    void showScore(const ScoreVO& score);

private:
    const core::Layout& layout_;
    const runtime::NumberFormatter& formatter_;
};

/// Asks for the score, and for its collection when the player goes back to the game.
class BonusScoreViewMediator : public mvc::Mediator<BonusScoreView> {
public:
    void onRegister() override;
};

} // namespace korvana::games::bubble
