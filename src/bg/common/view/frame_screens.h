#pragma once

#include "bg/common/events.h"
#include "bg/common/view/screen.h"

namespace korvana::bg {

/// The first screen of every mini-game: it tells the rules and waits for the start button.
class IntroView : public Screen {
public:
    explicit IntroView(std::string_view startButtonSound);
};

/// The last screen of every mini-game: the total, the sum that gives it, and the button that collects it.
class ScoreView : public Screen {
public:
    ScoreView();

    std::string_view endButtonSound;
    bool winTextIsFormat = false;

    void init(const ScoreVO& score);

private:
    /// Takes the field's text as a format, and puts the numbers in place of "{0}", "{1}" and so on.
    void fillIn(display::TextField& field, const std::vector<double>& numbers);
};

} // namespace korvana::bg
