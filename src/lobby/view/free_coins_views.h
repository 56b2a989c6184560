#pragma once

#include "lobby/model/lobby_vos.h"
#include "platform/display/button.h"
#include "platform/runtime/clock.h"

namespace korvana::lobby {

/// The free-coins strip: a bar for each collection of the cycle, a countdown and a Collect button.
class HourlyBonusView : public display::Container {
public:
    HourlyBonusView(int atX, int atY);

    /// Shows the Collect button, and the bars of the past collections and of the one on offer.
    void enableCollection(int prevProgress, int newProgress);
    void showCollectedBonus(int count);
    void resetProgress();
    void updateTimer(const std::string& timerText) { timer_->setText(timerText); }

private:
    std::vector<display::Image*> bars_;
    display::TextField* timer_;
    display::Button* collect_;
};

/// A wheel of amounts that turns, once it is put on the frame clock, by a number of sectors at a constant speed.
class MegaBonusWheel : public display::Container, public runtime::Animatable {
public:
    static constexpr Event<> STOPPED{"MegaBonusWheel.STOPPED"};
    /// Degrees a second.
    static constexpr double WHEEL_SPEED = 150;

    /// The position is that of the wheel's middle.
    MegaBonusWheel(double atX, double atY, const std::vector<int>& amounts, int rotationAmount);

    void advanceTime(double seconds) override;

private:
    void addAmount(int amount, double degrees);

    double totalTime_;
    double elapsed_ = 0;
};

/// The pop-up of the bonus wheel. Only collecting the prize closes it.
class MegaBonusView : public display::Container {
public:
    MegaBonusView();

    void build(const MegaBonusVO& data);

private:
    display::Button* collect_;
};

} // namespace korvana::lobby
