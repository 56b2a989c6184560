#pragma once

#include "core/view/progress_bars.h"
#include "platform/display/text_field.h"

/// The views of levels and experience. Nothing opens them: experience is counted and stored, but not shown.
namespace korvana::shell {

/// The player's level, for the header. It is invisible until its owner shows it.
class LevelLabel : public display::TextField {
public:
    LevelLabel(int atX, int atY);
    void updateLevel(int level) { setText(std::to_string(level)); }
};

/// The way to the next level, for the header.
class XPView : public display::Container {
public:
    XPView(int atX, int atY);
    /// `normalizedXP` is in percent.
    void updateXP(const std::string& experience, const std::string& maxXP, double normalizedXP);

private:
    core::ProgressBar& bar_;
    display::TextField& text_;
};

/// Announces a new level.
class LevelUpView : public display::Container {
public:
    explicit LevelUpView(int level);
    void removeView();
};

/// Announces a machine that the new level has unlocked. Either button closes it.
class NewGameUnlockedView : public display::Container {
public:
    NewGameUnlockedView();
};

} // namespace korvana::shell
