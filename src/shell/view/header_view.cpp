/*
 * Builds the header bar from small views, placed by the header's layout table. The views know
 * nothing of the application's events: their mediators fill in the balance and the picture and
 * pass the taps on. Only the back button and the profile picture change with the screen, and
 * HeaderView keeps pointers to these two children for that.
 */
#include "shell/view/header_view.h"

#include "core/constants/fonts.h"
#include "core/layout/header_layout.h"
#include "core/layout/shell_layout.h"
#include "shell/events/view_events.h"
#include "shell/view/parts.h"
#include "shell/view/shell_assets.h"

namespace korvana::shell {

using Keys = core::HeaderLayout;

// The text is empty until the first updateBalance(). It is aligned to the right, so a growing
// number extends to the left and its last digit stays in place.
BalanceView::BalanceView(int atX, int atY)
    : text_(add<display::TextField>(headerLayout()[Keys::BALANCE_VIEW_TEXT_WIDTH],
                                    headerLayout()[Keys::BALANCE_VIEW_TEXT_HEIGHT], "",
                                    display::TextStyle{.font = core::Fonts::PT_SANS_NARROW_BOLD,
                                                       .size = headerLayout()[Keys::BALANCE_VIEW_TEXT_FONT_SIZE],
                                                       .color = 0xFFFFFF,
                                                       .align = display::Align::Right})) {
    moveTo(atX, atY);
    text_.name = "balance";
    text_.moveTo(headerLayout()[Keys::BALANCE_VIEW_TEXT_X], headerLayout()[Keys::BALANCE_VIEW_TEXT_Y]);
}

BuyCoinsButton::BuyCoinsButton(int atX, int atY) : Button(shellTexture(ShellAssets::BUY_COINS_UP)) {
    moveTo(atX, atY);
    // The button has a single texture, so shrinking is what shows the press. The factor comes from
    // the shell's layout, not the header's.
    scaleWhenDown = shellLayout()[core::ShellLayout::SCALE_WHEN_DOWN_BTN];
}

BackToLobbyButton::BackToLobbyButton(int atX, int atY) : Button(shellTexture(ShellAssets::UP_STATE)) {
    moveTo(atX, atY);
}

SettingsButtonView::SettingsButtonView() {
    // The button is a child, so this view announces the tap as an event of its own. The sound is
    // played here, and the mediator only has to relay.
    add<display::Button>(shellTexture(ShellAssets::SETTINGS_BTN_UP)).onTap([this] {
        playShellSound(ShellAssets::COMMON_BTN_CLICK_SOUND);
        events().dispatch(ViewEventType::SETTINGS_BUTTON_CLICKED);
    });
}

void HeaderFbProfilePicView::updateProfilePic(std::string_view profilePicUrl) {
    // Emptied first in either case, so a new picture replaces the old one and an empty address
    // leaves nothing behind.
    removeChildren(true);
    if (profilePicUrl.empty())
        return;

    const core::Layout& layout = headerLayout();
    addImage(*this, ShellAssets::FB_PIC_BKG, {});
    auto& holder = add<Container>();
    // The mask belongs to the holder, so it cuts the picture but neither the background below nor
    // the frame, which is added last and covers the edge.
    holder.mask = make<display::Image>(shellTexture(ShellAssets::FB_PIC_MASK));
    addProfilePicture(holder, profilePicUrl,
                      {layout[Keys::FB_PROFILE_PIC_MASK_X], layout[Keys::FB_PROFILE_PIC_MASK_Y],
                       layout[Keys::FB_PROFILE_PIC_WIDTH], layout[Keys::FB_PROFILE_PIC_HEIGHT]});
    addImage(*this, ShellAssets::FB_PIC_FRAME,
             {layout[Keys::FB_PROFILE_PIC_FRAME_X], layout[Keys::FB_PROFILE_PIC_FRAME_Y]});
}

HeaderView::HeaderView(int atX, int atY) {
    const core::Layout& layout = headerLayout();
    moveTo(atX, atY);
    addImage(*this, ShellAssets::BKG_HEADER, {});
    add<BalanceView>(layout.whole(Keys::BALANCE_VIEW_X), layout.whole(Keys::BALANCE_VIEW_Y));
    add<BuyCoinsButton>(layout.whole(Keys::BUY_BUTTON_X), layout.whole(Keys::BUY_BUTTON_Y));
    // The container owns its children; the two pointers stay valid as long as the header keeps
    // them.
    backToLobby_ = &add<BackToLobbyButton>(layout.whole(Keys::BACK_TO_LOBBY_X), layout.whole(Keys::BACK_TO_LOBBY_Y));
    profilePicture_ =
        &add<HeaderFbProfilePicView>(layout[Keys::FB_PROFILE_PIC_WITHOUT_LOBBY_BTN_X], layout[Keys::FB_PROFILE_PIC_Y]);
    addAt<SettingsButtonView>(layout[Keys::SETTINGS_BTN_X], layout[Keys::SETTINGS_BTN_Y]);
}

// Visibility and position change together: over a machine the argument is false, the back button
// shows, and the picture moves to the place beside it. The constructor leaves the button visible,
// so this has to be called once after building.
void HeaderView::initHeaderView(bool isHeaderOnTopOfLobby) {
    backToLobby_->visible = !isHeaderOnTopOfLobby;
    profilePicture_->x = headerLayout()[isHeaderOnTopOfLobby ? Keys::FB_PROFILE_PIC_WITHOUT_LOBBY_BTN_X
                                                             : Keys::FB_PROFILE_PIC_WITH_LOBBY_BTN_X];
}

} // namespace korvana::shell
