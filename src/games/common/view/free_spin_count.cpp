/*
 * Keeps a text counter in step with context events: the scatter start and complete events show and
 * hide the field, and each free spin request passes in the number to print, so the view does no
 * counting itself.
 */
#include "games/common/view/free_spin_count.h"

#include "core/constants/fonts.h"
#include "games/common/events/game_events.h"

namespace korvana::games {

FreeSpinCountView::FreeSpinCountView(double left, double top)
    : field_(add<display::TextField>(
          140, 25, "", display::TextStyle{.font = core::Fonts::ARIAL_ROUNDED_EX_BD, .size = 20, .color = 0xFFFFFF})) {
    moveTo(left, top);
}

void FreeSpinCountView::updateFreeSpinCount(int count) {
    field_.setText("FSC: " + std::to_string(count));
}

void FreeSpinCountMediator::onRegister() {
    callView(ScatterEventType::START, &FreeSpinCountView::showCount);
    callView(ScatterEventType::COMPLETE, &FreeSpinCountView::hideCount);
    callView(SpinEventType::FREESPIN_REQUEST, &FreeSpinCountView::updateFreeSpinCount);
}

} // namespace korvana::games
