/*
 * Lets a tap or a direct call choose one radio of a group. Both go through select, which shows
 * that radio's icon, hides the others and then dispatches CHANGE.
 */
#include "platform/controls/radio_group.h"

namespace korvana::controls {

using namespace display;

Radio::Radio(double width, double height, Texture selectedIcon)
    : area_{0, 0, width, height}, icon_(add<Image>(std::move(selectedIcon))) {
    icon_.centerPivot();
    icon_.moveTo(icon_.pivotX, height / 2);
    icon_.visible = false;
}

Radio& RadioGroup::addRadio(const Rect& area, Texture selectedIcon) {
    Radio& radio = addAt<Radio>(area.x, area.y, area.width, area.height, std::move(selectedIcon));
    // The index is taken before the push, so it is the place this radio is about to get: 0 for the
    // first.
    radio.events().listen(DisplayEventType::TOUCH, *this, [this, &radio, index = count()](const Touch& touch) {
        if (touch.phase == Touch::Phase::Ended && radio.stageBounds().contains(touch.position))
            select(index);
    });
    radios_.push_back(&radio);
    // Has to follow the push, because select turns down an index that is not below count(). The
    // first radio thus dispatches CHANGE with 0.
    if (selected_ < 0)
        select(0);
    return radio;
}

void RadioGroup::select(int index) {
    if (index == selected_ || index < 0 || index >= count())
        return;
    selected_ = index;
    for (int each = 0; Radio* const radio : radios_)
        radio->icon().visible = each++ == index;
    events().dispatch(CHANGE, index);
}

} // namespace korvana::controls
