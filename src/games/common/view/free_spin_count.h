#pragma once

#include "platform/display/text_field.h"
#include "platform/mvc/view/mediator.h"

namespace korvana::games {

/// A plain counter of the free spins still to play.
class FreeSpinCountView : public display::Container {
public:
    FreeSpinCountView(double left, double top);

    void updateFreeSpinCount(int count);
    void showCount() { field_.visible = true; }
    void hideCount() { field_.visible = false; }

private:
    display::TextField& field_;
};

class FreeSpinCountMediator : public mvc::Mediator<FreeSpinCountView> {
public:
    void onRegister() override;
};

} // namespace korvana::games
