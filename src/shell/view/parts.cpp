/*
 * Turns texture names and layout keys into display objects for the shell's views. The names and
 * keys are looked up in shared stores on each call; the add helpers attach what they make to the
 * given parent, while makePanel leaves that to its caller. Taps leave a view as events through
 * sendOnTap. The wheel keeps state of its own, a tween that start begins and stop cancels.
 */
#include "shell/view/parts.h"

#include "core/layout/screen_model.h"
#include "core/layout/shell_layout.h"
#include "core/utilities/helpers.h"
#include "core/view/kv_asset_manager.h"
#include "platform/base/numbers.h"
#include "platform/display/engine.h"
#include "platform/display/tween.h"
#include "shell/view/shell_assets.h"

#include <numbers>

namespace korvana::shell {

using display::Button;
using display::Container;
using display::Image;

const core::Layout& shellLayout() {
    return core::LayoutManager::instance().shellLayout();
}

const core::Layout& headerLayout() {
    return core::LayoutManager::instance().headerLayout();
}

Point at(core::NumberKey x, core::NumberKey y) {
    return {shellLayout()[x], shellLayout()[y]};
}

display::Texture shellTexture(std::string_view name) {
    return core::KVAssetManager::shellInstance().texture(name);
}

void playShellSound(std::string_view name) {
    core::KVAssetManager::shellInstance().playSound(name);
}

Image& addImage(Container& parent, std::string_view texture, Point position) {
    return parent.addAt<Image>(position.x, position.y, shellTexture(texture));
}

Image& addBackdrop(Container& parent, std::string_view texture) {
    return parent.addCentered<Image>(shellLayout().width() / 2, shellLayout().height() / 2, shellTexture(texture));
}

// With Anchor::Center the pivot moves to the middle, so that the position names the panel's
// centre. At scale 2 a texture 300 units wide covers 600.
std::shared_ptr<Image> makePanel(std::string_view texture, Point position, Anchor anchor) {
    auto panel = make<Image>(shellTexture(texture));
    if (anchor == Anchor::Center)
        panel->centerPivot();
    panel->setScale(2);
    panel->moveTo(position);
    return panel;
}

Image& addPanel(Container& parent, std::string_view texture, Point position, Anchor anchor) {
    const auto panel = makePanel(texture, position, anchor);
    parent.addChild(panel);
    return *panel;
}

Button& addButton(Container& parent, std::string_view texture, Point position) {
    auto& button = parent.addAt<Button>(position.x, position.y, shellTexture(texture));
    button.scaleWhenDown = shellLayout()[core::ShellLayout::SCALE_WHEN_DOWN_BTN];
    return button;
}

// The handler holds its own copy of the event but only a reference to the view, so the view must
// outlive the button's taps.
void sendOnTap(Button& button, display::DisplayObject& view, const Event<>& event) {
    button.onTap([&view, event] { view.events().dispatch(event); });
}

controls::ImageLoader& addProfilePicture(Container& parent, std::string_view addressTemplate,
                                         const display::Rect& box) {
    const double pixelsPerUnit = display::Engine::current().stage().contentScaleFactor();
    // The width goes in first, at placeholder 0, and the result is the template for the height, at
    // placeholder 1. A box of 50 by 40 at a scale factor of 2 asks for 100 by 80 pixels.
    const auto fill = [&](std::string_view address, double length, int placeholder) {
        return core::StringHelper::substitute(address, std::to_string(toInt32(length * pixelsPerUnit)), placeholder);
    };
    return parent.addAt<controls::ImageLoader>(box.x, box.y, box.width, box.height,
                                               fill(fill(addressTemplate, box.width, 0), box.height, 1));
}

BusyWheel::BusyWheel(double secondsPerTurn)
    : Image(shellTexture(ShellAssets::IAP_WAITING_WHEEL)), secondsPerTurn_(secondsPerTurn) {
    centerPivot();
    touchable = false;
}

void BusyWheel::start() {
    visible = true;
    // A second start without a stop returns here, so that two tweens never drive the same
    // rotation.
    if (std::exchange(isTurning_, true))
        return;
    // The turn is one full circle back from the present angle, so each repeat joins the last
    // without a jump.
    display::tween(*this, secondsPerTurn_)
        .to(rotation, rotation - 2 * std::numbers::pi)
        .repeat(display::Tween::forever)
        .during(turning_);
}

void BusyWheel::stop() {
    visible = false;
    // Without this the next start would return early and show a wheel that stands still.
    isTurning_ = false;
    turning_.cancel();
}

} // namespace korvana::shell
