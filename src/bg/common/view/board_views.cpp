/*
 * Runs the two kinds of board from tap to end. A single-pick board shows all its tiles before it
 * tells the pick, while a budget board tells each pick at its tap and waits for
 * showAfterPicksFinishedAnimations() to show the rest.
 */
#include "bg/common/view/board_views.h"

namespace korvana::bg {

namespace {

constexpr double ITEMS_NOT_PICKED_REVEAL_DELAY = 1;
constexpr double ITEMS_NOT_PICKED_FADE_DURATION = 0.4;
// Counted from the same moment as the reveal delay: the last fade ends at 1.4 seconds, which
// leaves about 4.1 to look.
constexpr double HOLD_SCREEN_ON_COMPLETION = 5.5;

} // namespace

void SinglePickView::updateWinnings(double winnings) {
    textField(UINames::WINNINGS_LABEL).setText(plain(winnings));
}

void SinglePickView::onPick(int index) {
    // Blocks the other tiles at once, since the pick is told much later.
    disableFurtherSelection();
    updateWinLabelStyling(index);
    soundPick(board().tiles[index].valueType == TileType::GameOver);
    reveal(index, {.brightness = revealedBrightness_}).onComplete([this, index] { showAllWinnings(index); });
}

void SinglePickView::showAllWinnings(int pickedIndex) {
    int shown = 0;
    for (int index = 0; index < tileCount(); ++index) {
        if (index == pickedIndex)
            continue;
        // Each fade starts as the one before it ends: at 0, 0.8, 1.6 seconds and so on.
        display::Tween& fade =
            reveal(index, {.delay = shown * FADE_ANIMATION_DURATION, .brightness = revealedBrightness_});
        // The picked tile is not counted, so on a board of 4 the third fade is the last and tells
        // the pick.
        if (++shown == tileCount() - 1)
            fade.onComplete([this, pickedIndex] { events().dispatch(pickEvent, pickedIndex); });
    }
}

void PickBudgetView::initializeData(const BoardVO& board) {
    // The base builds the nodes first; the counter's label cannot be found before that.
    BoardView::initializeData(board);
    updatePicksCount(board.currentPicks);
}

void PickBudgetView::updateWinnings(double winnings) {
    textField(UINames::WIN_AMOUNT_VALUE).setText(formatted(winnings));
}

void PickBudgetView::updatePicksCount(int picks) {
    textField(UINames::CURRENT_PICKS_VALUE).setText(plain(picks));
}

void PickBudgetView::onPick(int index) {
    updateWinLabelStyling(index);
    if (pickSound == PickSound::BeforeRules)
        playEffect(soundFor(index));
    // soundFor() is asked on one side of this call or the other, so with AfterRules it can go by
    // what the pick has changed.
    events().dispatch(pickEvent, index);
    if (pickSound == PickSound::AfterRules)
        playEffect(soundFor(index));
    revealPicked(index, [this, index] {
        if (shownEvent_)
            events().dispatch(*shownEvent_, index);
    });
}

void PickBudgetView::showAfterPicksFinishedAnimations() {
    for (int index = 0; index < tileCount(); ++index) {
        // Picked tiles have had their own reveal.
        if (!tile(index).picked)
            reveal(index, {.delay = ITEMS_NOT_PICKED_REVEAL_DELAY, .duration = ITEMS_NOT_PICKED_FADE_DURATION});
    }
    runtime::delay(*this, HOLD_SCREEN_ON_COMPLETION, [this] { events().dispatch(completedEvent); });
}

} // namespace korvana::bg
