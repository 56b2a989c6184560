/*
 * Puts together the two screens that can stand before the lobby: the first-start splash and the
 * choice of how to log in. The splash holds a progress box and an error box, each built on first
 * need and then reused; showing one hides the other. The three public error methods differ only in
 * text and places and all end in showError. Taps leave the views as ViewEventType events, so
 * trying again or logging in is decided by the listeners.
 */
#include "shell/view/start_screens.h"

#include "core/constants/fonts.h"
#include "core/layout/shell_layout.h"
#include "platform/base/numbers.h"
#include "shell/events/view_events.h"
#include "shell/view/parts.h"
#include "shell/view/shell_assets.h"

namespace korvana::shell {
namespace {

using Keys = core::ShellLayout;

// Adds an empty text field whose size and font size come from the layout of the current design. It
// takes no touches, so a tap on the words is not caught by them. The caller places it and sets the
// text.
display::TextField& addMessage(display::Container& box, core::NumberKey width, core::NumberKey height,
                               core::NumberKey fontSize, display::Color color) {
    const core::Layout& layout = shellLayout();
    auto& message = box.add<display::TextField>(
        layout[width], layout[height], "",
        display::TextStyle{.font = core::Fonts::ARIAL_ROUNDED_MT_BD, .size = layout[fontSize], .color = color});
    message.touchable = false;
    return message;
}

} // namespace

// The members are references to children that the box itself adds, so they live as long as the box
// does. The bar is declared before the message and is therefore added first.
InitialSetupView::ProgressBox::ProgressBox()
    : bar(add<core::ProgressBar>(shellTexture(ShellAssets::INITIAL_SETUP_PROGRESS_BAR_BKG),
                                 shellTexture(ShellAssets::INITIAL_SETUP_PROGRESS_BAR_FILL),
                                 shellLayout()[Keys::INITIAL_SETUP_PROGRESS_BAR_WIDTH],
                                 shellLayout()[Keys::INITIAL_SETUP_PROGRESS_BAR_HEIGHT])),
      message(addMessage(*this, Keys::INITIAL_SETUP_DOWNLOAD_PROGRESS_TEXT_WIDTH,
                         Keys::INITIAL_SETUP_DOWNLOAD_PROGRESS_TEXT_HEIGHT,
                         Keys::INITIAL_SETUP_DOWNLOAD_PROGRESS_TEXT_FONT_SIZE,
                         ShellStyle::INITIAL_SETUP_DOWNLOAD_PROGRESS_TEXT_COLOR)) {
    moveTo(at(Keys::INITIAL_SETUP_DOWNLOAD_PROGRESS_CONTAINER_X, Keys::INITIAL_SETUP_DOWNLOAD_PROGRESS_CONTAINER_Y));
    bar.moveTo(at(Keys::INITIAL_SETUP_PROGRESS_BAR_X, Keys::INITIAL_SETUP_PROGRESS_BAR_Y));
    message.moveTo(at(Keys::INITIAL_SETUP_DOWNLOAD_PROGRESS_TEXT_X, Keys::INITIAL_SETUP_DOWNLOAD_PROGRESS_TEXT_Y));
    message.setText(ShellStyle::INITIAL_SETUP_DOWNLOAD_PROGRESS_TEXT_FORMAT);
}

// Only the box gets its place here. Text, text size and both inner positions depend on the error,
// and showError sets them each time.
InitialSetupView::ErrorBox::ErrorBox()
    : message(addMessage(
          *this, Keys::INITIAL_SETUP_DOWNLOAD_ERROR_TEXT_WIDTH, Keys::INITIAL_SETUP_DOWNLOAD_ERROR_TEXT_HEIGHT,
          Keys::INITIAL_SETUP_DOWNLOAD_ERROR_TEXT_FONT_SIZE, ShellStyle::INITIAL_SETUP_DOWNLOAD_ERROR_MSG_TEXT_COLOR)),
      reloadButton(add<display::Button>(shellTexture(ShellAssets::INITIAL_SETUP_RELOAD_BTN_UP))) {
    moveTo(at(Keys::INITIAL_SETUP_DOWNLOAD_ERROR_CONTAINER_X, Keys::INITIAL_SETUP_DOWNLOAD_ERROR_CONTAINER_Y));
}

InitialSetupView::InitialSetupView(Over over) : over_(over) {
    addBackdrop(*this, ShellAssets::INITIAL_SETUP_BKG);
}

void InitialSetupView::showDownloadProgress() {
    // A second download, after TRY AGAIN for example, finds the box already there and only has to
    // make it visible.
    if (!progress_)
        progress_ = &add<ProgressBox>();
    progress_->visible = true;
    if (error_)
        error_->visible = false;
    // Takes the bar back to empty, as the reused box may still show how far the last attempt came.
    updateDownloadProgress(0);
}

void InitialSetupView::updateDownloadProgress(double progress) {
    // Progress that arrives before showDownloadProgress is dropped rather than building the box.
    if (!progress_)
        return;
    // The bar counts in whole percent: 0.25 becomes 25.
    progress_->bar.maskFill(toInt32(progress * 100));
    // Only exactly 1 counts as complete. A caller that adds up fractions has to end on 1 itself,
    // since 0.9999 leaves the first text standing.
    if (progress == 1)
        onAssetsDownloadCompleted();
}

void InitialSetupView::onAssetsDownloadCompleted() {
    // The method is public and may be called with no box built, in which case there is no text to
    // change.
    if (progress_)
        progress_->message.setText(ShellStyle::INITIAL_SETUP_DOWNLOAD_COMPLETED_TEXT_FORMAT);
}

void InitialSetupView::showDiskSpaceNotAvailableError() {
    showError(ShellStyle::INITIAL_SETUP_LOW_DISK_SPACE_MSG_TEXT_FORMAT,
              at(Keys::INITIAL_SETUP_LOW_DISK_SPACE_ERROR_TEXT_X, Keys::INITIAL_SETUP_LOW_DISK_SPACE_ERROR_TEXT_Y),
              at(Keys::INITIAL_SETUP_LOW_DISK_SPACE_RELOAD_BTN_X, Keys::INITIAL_SETUP_LOW_DISK_SPACE_RELOAD_BTN_Y));
}

void InitialSetupView::showNetworkError() {
    showError(ShellStyle::INITIAL_SETUP_NETWORK_ERROR_MSG_TEXT_FORMAT,
              at(Keys::INITIAL_SETUP_NETWORK_ERROR_TEXT_X, Keys::INITIAL_SETUP_NETWORK_ERROR_TEXT_Y),
              at(Keys::INITIAL_SETUP_NETWORK_ERROR_RELOAD_BTN_X, Keys::INITIAL_SETUP_NETWORK_ERROR_RELOAD_BTN_Y));
}

void InitialSetupView::showStartUpError(std::string_view message) {
    const Point button =
        at(Keys::INITIAL_SETUP_NETWORK_ERROR_RELOAD_BTN_X, Keys::INITIAL_SETUP_NETWORK_ERROR_RELOAD_BTN_Y);
    // Without a message the fixed one-line text takes the network error's places. A message of its
    // own gets a larger field at its own place, and the button keeps its x but moves to another y.
    if (message.empty())
        return showError(ShellStyle::INITIAL_SETUP_START_UP_ERROR_MSG_TEXT_FORMAT,
                         at(Keys::INITIAL_SETUP_NETWORK_ERROR_TEXT_X, Keys::INITIAL_SETUP_NETWORK_ERROR_TEXT_Y),
                         button);
    const core::Layout& layout = shellLayout();
    showError(message, at(Keys::INITIAL_SETUP_START_UP_ERROR_TEXT_X, Keys::INITIAL_SETUP_START_UP_ERROR_TEXT_Y),
              at(Keys::INITIAL_SETUP_NETWORK_ERROR_RELOAD_BTN_X, Keys::INITIAL_SETUP_START_UP_ERROR_RELOAD_BTN_Y),
              TextSize{layout[Keys::INITIAL_SETUP_START_UP_ERROR_TEXT_WIDTH],
                       layout[Keys::INITIAL_SETUP_START_UP_ERROR_TEXT_HEIGHT]});
}

void InitialSetupView::showError(std::string_view text, Point textPosition, Point buttonPosition,
                                 std::optional<TextSize> textSize) {
    // The tap is wired up only where the box is built. Doing it on each error would send the
    // reload event once more for every error shown so far.
    if (!error_) {
        error_ = &add<ErrorBox>();
        sendOnTap(error_->reloadButton, *this, ViewEventType::INITIAL_SETUP_RELOAD_BTN_CLICKED);
    }
    const core::Layout& layout = shellLayout();
    // Worked out on every call, even for the default, because the reused field may still have the
    // size of an earlier start-up message.
    const TextSize size = textSize.value_or(TextSize{layout[Keys::INITIAL_SETUP_DOWNLOAD_ERROR_TEXT_WIDTH],
                                                     layout[Keys::INITIAL_SETUP_DOWNLOAD_ERROR_TEXT_HEIGHT]});
    error_->message.setSize(size.width, size.height);
    error_->message.setText(text);
    error_->message.moveTo(textPosition);
    error_->reloadButton.moveTo(buttonPosition);
    error_->visible = true;
    if (progress_)
        progress_->visible = false;
}

PlayerLoginView::PlayerLoginView() {
    // Gives a button two events for one tap: first the choice, then the request to close.
    // Listeners thus learn what was chosen before the screen is asked to go away.
    const auto choose = [this](display::Button& button, const Event<>& choice) {
        sendOnTap(button, *this, choice);
        sendOnTap(button, *this, ViewEventType::PLAYER_LOGIN_CLOSE_REQ);
    };
    addBackdrop(*this, ShellAssets::PLAYER_LOGIN_VIEW_BKG);
    choose(addButton(*this, ShellAssets::PLAYER_LOGIN_FB_BTN_UP,
                     at(Keys::PLAYER_LOGIN_FB_BTN_X, Keys::PLAYER_LOGIN_FB_BTN_Y)),
           ViewEventType::PLAYER_LOGIN_FB_BTN_CLICKED);

    auto& guest = add<display::Button>(shellTexture(ShellAssets::PLAYER_LOGIN_GUEST_BTN_UP));
    guest.moveTo(at(Keys::PLAYER_LOGIN_GUEST_BTN_X, Keys::PLAYER_LOGIN_GUEST_BTN_Y));
    choose(guest, ViewEventType::PLAYER_LOGIN_GUEST_BTN_CLICKED);
}

} // namespace korvana::shell
