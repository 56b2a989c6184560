/*
 * Builds the opening and closing screens from the layout, and ties their buttons to a sound and an
 * event. The score screen also needs init() to write its numbers.
 */
#include "bg/common/view/frame_screens.h"

#include "core/utilities/helpers.h"

namespace korvana::bg {

IntroView::IntroView(std::string_view startButtonSound) {
    build(UINames::INTRO_VIEW_ROOT);
    button(UINames::INTRO_VIEW_START_BTN).onTap([this, startButtonSound] {
        playEffect(startButtonSound);
        events().dispatch(ViewEventType::INTRO_VIEW_START_BTN_CLICKED);
    });
}

ScoreView::ScoreView() {
    build(UINames::SCORE_VIEW_ROOT);
    button(UINames::SCORE_VIEW_BACK_TO_GAME_BTN).onTap([this] {
        playEffect(endButtonSound);
        events().dispatch(ViewEventType::BACK_TO_GAME_BTN_CLICKED);
    });
}

// Needs initNumberFormatter() first, as the numbers are written through that formatter.
void ScoreView::init(const ScoreVO& score) {
    display::TextField& winText = textField(UINames::SCORE_VIEW_WIN_LABEL);
    // Unless the layout's text is a format, it is replaced whole by the total.
    if (!winTextIsFormat)
        winText.setText("{0}");
    fillIn(winText, {score.finalWin});

    // The positions depend on the multiplier: 12, 5, 3 and 180 fill "{0}" to "{3}", but without
    // one the total is "{2}". The formula text has to suit its game.
    std::vector<double> sum{score.baseWin, score.betPerLine};
    if (score.multiplier)
        sum.push_back(*score.multiplier);
    sum.push_back(score.finalWin);
    fillIn(textField(UINames::SCORE_VIEW_WIN_FORMULA_LABEL), sum);
}

void ScoreView::fillIn(display::TextField& field, const std::vector<double>& numbers) {
    // Each pass reads back the text that the last one left, so the format is used up.
    for (int index = 0; index < std::ssize(numbers); ++index)
        field.setText(core::StringHelper::substitute(field.text(), formatted(numbers[index]), index));
    bringToFront(field);
}

} // namespace korvana::bg
