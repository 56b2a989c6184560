/*
 * Turns the steps of one pointer into touch events that bubble from the node found under it when
 * the press began. That node stays the target until release or cancel, even when the pointer moves
 * off it. A drag or release first cancels the press if the target can no longer take it.
 */
#include "platform/display/stage.h"

namespace korvana::display {
namespace {

// Hiding or disabling an ancestor counts too, so it ends a press on a node inside it.
bool takesPresses(const DisplayObject& target) {
    for (const DisplayObject* node = &target; node; node = node->parent()) {
        if (!node->visible || !node->touchable)
            return false;
    }
    return target.isOnStage() && !target.isDisposed();
}

} // namespace

Stage::Stage(double width, double height) : stageWidth(width), stageHeight(height), viewport{0, 0, width, height} {
    isStage_ = true;
    announced_ = true;
}

Stage::~Stage() {
    Turn::run([this] {
        // The press is dropped without a Cancelled event.
        pressed_.reset();
        removeChildren(true);
    });
}

DisplayObject* Stage::hitTest(Point point) {
    if (!touchable || !Rect{0, 0, stageWidth, stageHeight}.contains(point))
        return nullptr;
    DisplayObject* const hit = Container::hitTest(point);
    return hit ? hit : this;
}

void Stage::press(Point point) {
    const Turn turn;
    cancelPress();
    DisplayObject* const target = hitTest(point);
    if (!target)
        return;
    // The stage itself may have no handle, and needs none to outlive its own press.
    pressed_ = std::shared_ptr<DisplayObject>(target == this ? nullptr : target->shared_from_this(), target);
    pointer_ = point;
    send(*target, Touch::Phase::Began);
}

void Stage::drag(Point point) {
    const Turn turn;
    // Done before the new point is stored, so a Cancelled event carries the previous one.
    checkPress();
    pointer_ = point;
    if (pressed_)
        send(*pressed_, Touch::Phase::Moved);
}

void Stage::release(Point point) {
    const Turn turn;
    checkPress();
    pointer_ = point;
    if (const auto target = std::exchange(pressed_, nullptr))
        send(*target, Touch::Phase::Ended);
}

void Stage::tap(Point point) {
    press(point);
    release(point);
}

void Stage::cancelPress() {
    // Cleared before sending, so a handler that cancels again finds no press.
    if (const auto target = std::exchange(pressed_, nullptr))
        send(*target, Touch::Phase::Cancelled);
}

void Stage::checkPress() {
    if (pressed_ && !takesPresses(*pressed_))
        cancelPress();
}

void Stage::send(DisplayObject& target, Touch::Phase phase) {
    target.dispatchBubbling(DisplayEventType::TOUCH, Touch{phase, pointer_, &target});
}

} // namespace korvana::display
