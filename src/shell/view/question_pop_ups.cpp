#include "shell/view/question_pop_ups.h"

#include "core/constants/fonts.h"
#include "core/layout/shell_layout.h"
#include "platform/display/text_field.h"
#include "shell/events/view_events.h"
#include "shell/view/parts.h"
#include "shell/view/shell_assets.h"

namespace korvana::shell {
namespace {

using Keys = core::ShellLayout;

void addAnswer(display::Container& popUp, std::string_view texture, Point position, const Event<>& answer) {
    sendOnTap(addButton(popUp, texture, position), popUp, answer);
}

display::TextStyle greetingStyle(const core::Layout& layout) {
    return {.font = core::Fonts::DOSIS_EXTRA_BOLD,
            .size = layout[Keys::MERGE_HELLO_TEXT_FONT_SIZE],
            .color = layout[Keys::MERGE_HELLO_TEXT_COLOR],
            .shadow = display::DropShadow{.distance = layout[Keys::MERGE_HELLO_TEXT_DROPSHADOW_DISTANCE],
                                          .angle = layout[Keys::MERGE_HELLO_TEXT_DROPSHADOW_ANGLE_RADS],
                                          .color = layout[Keys::MERGE_HELLO_TEXT_DROPSHADOW_COLOR],
                                          .alpha = layout[Keys::MERGE_HELLO_TEXT_DROPSHADOW_ALPHA],
                                          .blur = layout[Keys::MERGE_HELLO_TEXT_DROPSHADOW_BLUR]}};
}

} // namespace

MergeAccountsView::MergeAccountsView(std::string_view username) {
    const core::Layout& layout = shellLayout();
    addPanel(*this, ShellAssets::MERGE_BKG, at(Keys::MERGE_BKG_X, Keys::MERGE_BKG_Y), Anchor::Center);
    addAt<display::TextField>(layout[Keys::MERGE_HELLO_TEXT_X], layout[Keys::MERGE_HELLO_TEXT_Y],
                              layout[Keys::MERGE_HELLO_TEXT_WIDTH], layout[Keys::MERGE_HELLO_TEXT_HEIGHT],
                              "Hi " + std::string(username) + "!", greetingStyle(layout));
    addAnswer(*this, ShellAssets::MERGE_CONFIRM_UP, at(Keys::MERGE_CONFIRM_BTN_X, Keys::MERGE_CONFIRM_BTN_Y),
              ViewEventType::MERGE_CONFIRM_SELECTED);
    addAnswer(*this, ShellAssets::MERGE_CANCEL_UP, at(Keys::MERGE_CANCEL_BTN_X, Keys::MERGE_CANCEL_BTN_Y),
              ViewEventType::MERGE_CANCEL_SELECTED);
}

FbSignOutView::FbSignOutView() {
    addPanel(*this, ShellAssets::FB_SIGN_OUT_BKG, at(Keys::FB_SIGN_OUT_BKG_X, Keys::FB_SIGN_OUT_BKG_Y), Anchor::Center);
    addAnswer(*this, ShellAssets::FB_SIGN_OUT_CONFIRM_BTN_UP,
              at(Keys::FB_SIGN_OUT_CONFIRM_BTN_X, Keys::FB_SIGN_OUT_CONFIRM_BTN_Y),
              ViewEventType::FB_SIGN_OUT_CONFIRM_CLICKED);
    addAnswer(*this, ShellAssets::FB_SIGN_OUT_CANCEL_BTN_UP,
              at(Keys::FB_SIGN_OUT_CANCEL_BTN_X, Keys::FB_SIGN_OUT_CANCEL_BTN_Y),
              ViewEventType::FB_SIGN_OUT_CANCEL_CLICKED);
}

NetworkLostView::NetworkLostView() {
    addPanel(*this, ShellAssets::CONNECTION_LOST_BKG, at(Keys::CONNECTION_LOST_BKG_X, Keys::CONNECTION_LOST_BKG_Y),
             Anchor::TopLeft);
    addAnswer(*this, ShellAssets::CONNECTION_LOST_BTN_UP, at(Keys::CONNECTION_LOST_BTN_X, Keys::CONNECTION_LOST_BTN_Y),
              ViewEventType::NETWORK_RECONNECT_BTN_CLICKED);
}

} // namespace korvana::shell
