#pragma once

#include "bg/common/view/tile_screen.h"

namespace korvana::bg {

/// The board of one pick: the picked tile is revealed, then each of the others in turn, and only then is the pick told.
class SinglePickView : public BoardView {
public:
    /// Carries the index of the picked tile, when every tile has been shown.
    const Event<int> pickEvent;

    /// Shows the winnings in plain digits.
    void updateWinnings(double winnings) override;

protected:
    explicit SinglePickView(Event<int> allShown, double revealedBrightness = 0)
        : pickEvent(allShown), revealedBrightness_(revealedBrightness) {}

    /// Lets the pick be heard, at the tap.
    virtual void soundPick(bool isGameOver) = 0;

private:
    void onPick(int index) override;
    void showAllWinnings(int pickedIndex);

    double revealedBrightness_;
};

/// Whether a pick on a board of a budget of picks is heard before it is told, or once the rules have answered it.
enum class PickSound { BeforeRules, AfterRules };

/// The board of a budget of picks: each pick is told at its tap, and the tiles that are left are shown at the end.
class PickBudgetView : public BoardView {
public:
    struct Events {
        /// Carries the index of a tile, at its tap.
        Event<int> picked;
        /// Carries the index of a picked tile, when it has been revealed.
        std::optional<Event<int>> shown;
        Event<> completed;
    };

    const Event<int> pickEvent;
    const Event<> completedEvent;
    PickSound pickSound = PickSound::BeforeRules;

    void initializeData(const BoardVO& board) override;
    void updateWinnings(double winnings) override;
    void updatePicksCount(int picks);
    /// Shows what was missed, and ends the screen when the player has had time to look.
    void showAfterPicksFinishedAnimations();

protected:
    explicit PickBudgetView(const Events& viewEvents)
        : pickEvent(viewEvents.picked), completedEvent(viewEvents.completed), shownEvent_(viewEvents.shown) {}

    virtual std::string_view soundFor(int index) const = 0;

private:
    void onPick(int index) override;

    std::optional<Event<int>> shownEvent_;
};

} // namespace korvana::bg
