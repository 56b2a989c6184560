/*
 * Follows one touch from press to release and turns it into a tap. onTouch keeps `held_` and
 * `down_`, and refresh derives the whole look from these, the textures and the settings.
 */
#include "platform/display/button.h"

namespace korvana::display {
namespace {

/// How far a finger may stray beyond the edge, in stage units, with the button still held down.
constexpr double pressMargin = 16;

} // namespace

// Picture and label both sit in `face_`, so that they shrink and fade as one while the button's
// own bounds stay put.
Button::Button(Texture up, Texture down, Texture disabled) : face_(add<Container>()), picture_(face_.add<Image>()) {
    setTextures(std::move(up), std::move(down), std::move(disabled));
    events().listen(DisplayEventType::TOUCH, *this, &Button::onTouch);
}

Button& Button::onTap(std::function<void()> handler) {
    events().listen(TRIGGERED, *this, std::move(handler));
    return *this;
}

void Button::setEnabled(bool enabled) {
    enabled_ = enabled;
    // Dropping `held_` means that enabling the button again in mid-press does not revive that
    // press.
    if (!enabled)
        held_ = down_ = false;
    refresh();
}

void Button::setTextures(Texture up, Texture down, Texture disabled) {
    up_ = std::move(up);
    downTexture_ = std::move(down);
    disabledTexture_ = std::move(disabled);
    if (label_)
        label_->setSize(up_.width(), up_.height());
    refresh();
}

TextField& Button::label() {
    if (!label_)
        label_ = &face_.add<TextField>(up_.width(), up_.height());
    return *label_;
}

void Button::onTouch(const Touch& touch) {
    using enum Touch::Phase;
    if (touch.phase == Began)
        held_ = enabled_;
    // Read before `held_` is cleared below, since the release needs it for the tap. A finger that
    // strays too far lifts the button, but may come back and press it again.
    const bool inside = held_ && stageBounds().inflated(pressMargin).contains(touch.position);
    if (touch.phase == Ended || touch.phase == Cancelled)
        held_ = false;
    down_ = held_ && inside;
    refresh();
    // Sent last, so that a handler finds the button already up and its own changes stay.
    if (touch.phase == Ended && inside)
        dispatchBubbling(TRIGGERED, this);
}

void Button::refresh() {
    picture_.texture = !enabled_ && disabledTexture_ ? disabledTexture_ : down_ && downTexture_ ? downTexture_ : up_;
    // With pivot and position both at the centre, scaling leaves the centre in place: at 0.9, a
    // face 100 wide spans 5 to 95.
    const Point center = localBounds().center();
    face_.pivotX = face_.x = center.x;
    face_.pivotY = face_.y = center.y;
    face_.setScale(down_ ? scaleWhenDown.value_or(downTexture_ ? 1 : 0.9) : 1);
    face_.alpha = enabled_ ? 1 : alphaWhenDisabled.value_or(disabledTexture_ ? 1 : 0.5);
}

void Button::paint(Painter& painter) {
    refresh(); // The two settings are plain data and may have changed.
    Container::paint(painter);
}

} // namespace korvana::display
