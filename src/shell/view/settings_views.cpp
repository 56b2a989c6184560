/*
 * Builds the settings pop-up and the pages of download information. The settings view makes both
 * account blocks and both sound buttons at once but hides them, and its show methods then pick
 * which of each pair is seen. It keeps no record of the sound or the account: taps go out as
 * events, and the owner calls the show methods with the new state.
 */
#include "shell/view/settings_views.h"

#include "core/constants/fonts.h"
#include "core/layout/shell_layout.h"
#include "core/view/kv_asset_manager.h"
#include "core/view/multi_page_component.h"
#include "platform/display/text_field.h"
#include "shell/events/view_events.h"
#include "shell/view/parts.h"
#include "shell/view/shell_assets.h"

namespace korvana::shell {
namespace {

using Keys = core::ShellLayout;
using display::Button;

// The page textures are numbered from 1 up to this count, so a higher count needs a texture for
// each added page.
constexpr int informationPages = 3;

void playClick() {
    playShellSound(ShellAssets::COMMON_BTN_CLICK_SOUND);
}

// The arrow is returned without a parent, because the component that turns the pages takes it
// over. The middle texture is left empty, and the disabled picture goes in third place.
std::shared_ptr<Button> makeArrow(std::string_view up, std::string_view disabled, Point position) {
    auto arrow = make<Button>(shellTexture(up), display::Texture(), shellTexture(disabled));
    arrow->scaleWhenDown = shellLayout()[Keys::SCALE_WHEN_DOWN_BTN];
    arrow->moveTo(position);
    return arrow;
}

} // namespace

// After construction neither an account block nor a sound button is visible. The owner must call
// showLogin or showLogout, and showSoundButton, before the view is complete.
SettingsView::SettingsView() {
    addPanel(*this, ShellAssets::SETTINGS_BKG, at(Keys::SETTINGS_BKG_X, Keys::SETTINGS_BKG_Y), Anchor::TopLeft);
    addAccountBlocks();

    // The click starts while the volume is still off, and is heard because the same turn switches it on.
    btnEnableSound_ = &addSoundButton(ShellAssets::SETTINGS_SOUND_ENABLE_BTN_UP,
                                      at(Keys::SETTINGS_ENABLE_SOUND_BTN_X, Keys::SETTINGS_ENABLE_SOUND_BTN_Y));
    sendOnTap(btnEnableSound_->onTap(playClick), *this, ViewEventType::SETTINGS_VIEW_TOGGLE_SOUND);
    btnDisableSound_ = &addSoundButton(ShellAssets::SETTINGS_SOUND_DISABLE_BTN_UP,
                                       at(Keys::SETTINGS_DISABLE_SOUND_BTN_X, Keys::SETTINGS_DISABLE_SOUND_BTN_Y));
    // Both sound buttons send the same toggle event, so the listener has to know the present
    // state. The buttons do not swap on the tap itself, but when showSoundButton is called.
    sendOnTap(*btnDisableSound_, *this, ViewEventType::SETTINGS_VIEW_TOGGLE_SOUND);

    auto& info =
        addButton(*this, ShellAssets::SETTINGS_INFO_BTN_UP, at(Keys::SETTINGS_INFO_BTN_X, Keys::SETTINGS_INFO_BTN_Y));
    sendOnTap(info.onTap(playClick), *this, ViewEventType::SETTINGS_VIEW_INFO_BTN_CLICKED);
    auto& close =
        addButton(*this, ShellAssets::SETTINGS_CLOSE_UP, at(Keys::SETTINGS_CLOSE_BTN_X, Keys::SETTINGS_CLOSE_BTN_Y));
    sendOnTap(close, *this, ViewEventType::SETTINGS_VIEW_CLOSE_REQ);
}

// The sign-in block is moved as a whole, so its button's position counts from the block: a block
// at 100, 200 with a button at 10, 20 shows it at 110, 220. The sign-out block is not moved, and
// its positions are those of the pop-up.
void SettingsView::addAccountBlocks() {
    loginContainer_ = &add<Container>();
    loginContainer_->moveTo(at(Keys::SETTINGS_LOGIN_CONTAINER_X, Keys::SETTINGS_LOGIN_CONTAINER_Y));
    addImage(*loginContainer_, ShellAssets::SETTINGS_LOGIN_TEXT_IMG, {});
    auto& signIn = addButton(*loginContainer_, ShellAssets::SETTINGS_FB_CONNECT_BTN_UP,
                             at(Keys::SETTINGS_LOGIN_BTN_X, Keys::SETTINGS_LOGIN_BTN_Y));
    sendOnTap(signIn, *this, ViewEventType::SETTINGS_VIEW_SIGNIN_CLICKED);

    logoutContainer_ = &add<Container>();
    const Point signOutPosition = at(Keys::SETTINGS_LOGOUT_BTN_X, Keys::SETTINGS_LOGOUT_BTN_Y);
    // The background shares the button's position and is added first, so that it lies behind.
    addImage(*logoutContainer_, ShellAssets::SETTINGS_FB_LOGOUT_BTN_BKG, signOutPosition);
    auto& signOut = addButton(*logoutContainer_, ShellAssets::SETTINGS_FB_LOGOUT_BTN_UP, signOutPosition);
    sendOnTap(signOut, *this, ViewEventType::SETTINGS_VIEW_SIGNOUT_CLICKED);

    // Which block applies is not known yet, and showing neither avoids a flash of the wrong one.
    loginContainer_->visible = logoutContainer_->visible = false;
}

Button& SettingsView::addSoundButton(std::string_view texture, Point position) {
    auto& button = addButton(*this, texture, position);
    // This replaces the press scale that addButton has just set, so it must come after that call.
    button.scaleWhenDown = shellLayout()[Keys::NO_SCALE];
    button.visible = false;
    return button;
}

void SettingsView::showLogin() {
    logoutContainer_->visible = false;
    loginContainer_->visible = true;
}

// Fills the sign-out block with the player's picture and name, then swaps the blocks once the
// content is in place. The address is a template whose placeholders for width and height are
// filled from the picture's box.
void SettingsView::showLogout(std::string_view profilePicUrl, std::string_view userName) {
    const core::Layout& layout = shellLayout();
    addImage(*logoutContainer_, ShellAssets::SETTINGS_FB_PIC_BKG,
             at(Keys::SETTINGS_FB_PIC_BKG_X, Keys::SETTINGS_FB_PIC_BKG_Y));
    addProfilePicture(*logoutContainer_, profilePicUrl,
                      {layout[Keys::SETTINGS_FB_PROFILE_PIC_X], layout[Keys::SETTINGS_FB_PROFILE_PIC_Y],
                       layout[Keys::SETTINGS_FB_PROFILE_PIC_WIDTH], layout[Keys::SETTINGS_FB_PROFILE_PIC_HEIGHT]});
    logoutContainer_->addAt<display::TextField>(
        layout[Keys::SETTINGS_FB_USERNAME_TEXT_X], layout[Keys::SETTINGS_FB_USERNAME_TEXT_Y],
        layout[Keys::SETTINGS_FB_USERNAME_TEXT_WIDTH], layout[Keys::SETTINGS_FB_USERNAME_TEXT_HEIGHT], userName,
        display::TextStyle{.font = core::Fonts::DOSIS_MEDIUM,
                           .size = layout[Keys::SETTINGS_FB_USERNAME_TEXT_FONT_SIZE],
                           .color = layout[Keys::SETTINGS_FB_USERNAME_TEXT_COLOR],
                           .align = display::Align::Left});
    loginContainer_->visible = false;
    logoutContainer_->visible = true;
}

// Each button stands for what a tap will do, not for the present state: with the sound on, the one
// that disables it is shown. Exactly one is visible after the call.
void SettingsView::showSoundButton(bool soundEnabled) {
    btnDisableSound_->visible = soundEnabled;
    btnEnableSound_->visible = !soundEnabled;
}

DownloadInfoView::DownloadInfoView() {
    Children pages;
    // Counts from 1 because the number becomes the end of the texture's name: the prefix followed
    // by 1, 2 and 3.
    for (int page = 1; page <= informationPages; ++page) {
        pages.push_back(makePanel(ShellAssets::DOWNLOAD_INFO_PAGE_PREFIX + std::to_string(page),
                                  at(Keys::DOWNLOAD_INFO_PAGE_X, Keys::DOWNLOAD_INFO_PAGE_Y), Anchor::TopLeft));
    }
    // The pages and arrows are handed over here, and the vector must not be used after the move.
    // The click is passed as a sound for the component to play, rather than through playClick.
    add<core::MultiPageComponent>(
        std::move(pages),
        makeArrow(ShellAssets::DOWNLOAD_INFO_PREVIOUS_BTN_UP, ShellAssets::DOWNLOAD_INFO_PREVIOUS_BTN_DISABLED,
                  at(Keys::DOWNLOAD_INFO_PREVIOUS_BTN_X, Keys::DOWNLOAD_INFO_PREVIOUS_BTN_Y)),
        makeArrow(ShellAssets::DOWNLOAD_INFO_NEXT_BTN_UP, ShellAssets::DOWNLOAD_INFO_NEXT_BTN_DISABLED,
                  at(Keys::DOWNLOAD_INFO_NEXT_BTN_X, Keys::DOWNLOAD_INFO_NEXT_BTN_Y)),
        core::KVAssetManager::shellInstance().sound(ShellAssets::COMMON_BTN_CLICK_SOUND));

    // Added after the pages, so that it is drawn over whichever page is showing.
    auto& close = addButton(*this, ShellAssets::DOWNLOAD_CLOSE_BTN_UP,
                            at(Keys::DOWNLOAD_CLOSE_BTN_X, Keys::DOWNLOAD_CLOSE_BTN_Y));
    sendOnTap(close, *this, ViewEventType::DOWNLOAD_VIEW_CLOSE_REQ);
}

} // namespace korvana::shell
