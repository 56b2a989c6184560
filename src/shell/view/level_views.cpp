/*
 * Builds the displays of level and experience and the two announcements that go with them. The
 * header's displays take their sizes from the header's layout and get their values through update
 * methods. The announcements are pop-ups that remove themselves through the pop-up manager.
 */
#include "shell/view/level_views.h"

#include "core/constants/fonts.h"
#include "core/layout/header_layout.h"
#include "core/layout/shell_layout.h"
#include "core/view/kv_asset_manager.h"
#include "platform/base/numbers.h"
#include "platform/controls/pop_up_manager.h"
#include "shell/view/parts.h"
#include "shell/view/shell_assets.h"

namespace korvana::shell {
namespace {

using core::HeaderLayout;
using core::ShellLayout;
using display::Button;
using display::TextField;

// The layout is a parameter because the keys belong to different tables: the label and the bar use
// the header's, the announcement the shell's.
display::TextStyle levelStyle(const core::Layout& layout, core::NumberKey size, core::ColorKey color) {
    return {.font = core::Fonts::ARIAL_ROUNDED_EX_BD, .size = layout[size], .color = layout[color]};
}

} // namespace

// The zeros only fill the field until updateLevel() sets a number.
LevelLabel::LevelLabel(int atX, int atY)
    : TextField(headerLayout()[HeaderLayout::LEVEL_WIDTH], headerLayout()[HeaderLayout::LEVEL_HEIGHT], "00000",
                levelStyle(headerLayout(), HeaderLayout::LEVEL_FONT_SIZE, HeaderLayout::LEVEL_TEXT_COLOR)) {
    moveTo(atX, atY);
    visible = false;
}

// Bar and text have the same size and lie on each other. Members are initialized in the order of
// their declaration, so the bar is added first and the text is drawn over it; swapping the
// declarations would hide the text.
XPView::XPView(int atX, int atY)
    : bar_(add<core::ProgressBar>(
          shellTexture(ShellAssets::BKG_XP_PROGRESS), shellTexture(ShellAssets::FILL_XP_PROGRESS),
          headerLayout()[HeaderLayout::XPVIEW_FILL_WIDTH], headerLayout()[HeaderLayout::XPVIEW_FILL_HEIGHT])),
      text_(add<TextField>(headerLayout()[HeaderLayout::XPVIEW_FILL_WIDTH],
                           headerLayout()[HeaderLayout::XPVIEW_FILL_HEIGHT], "",
                           levelStyle(headerLayout(), HeaderLayout::XP_FONT_SIZE, HeaderLayout::XP_TEXT_COLOR))) {
    moveTo(atX, atY);
}

// The first two values arrive formatted: "1,200" and "5,000" give "1,200/5,000". The bar is set
// from the percentage alone, as a whole number.
void XPView::updateXP(const std::string& experience, const std::string& maxXP, double normalizedXP) {
    text_.setText(experience + "/" + maxXP);
    bar_.maskFill(toInt32(normalizedXP));
}

LevelUpView::LevelUpView(int level) {
    const core::Layout& layout = shellLayout();
    const Point middle = addImage(*this, ShellAssets::BKG_PRE_LOADER, {}).bounds().center();
    const auto& number = addAt<TextField>(
        middle.x, middle.y, layout[ShellLayout::POPUP_LEVEL_UP_LEVEL_WIDTH],
        layout[ShellLayout::POPUP_LEVEL_UP_LEVEL_HEIGHT], std::to_string(level),
        levelStyle(layout, ShellLayout::POPUP_LEVEL_UP_LEVEL_FONT_SIZE, ShellLayout::POPUP_LEVEL_UP_LEVEL_TEXT_COLOR));
    auto& ok = add<Button>(shellTexture(ShellAssets::LEVEL_UP_OK_UP));
    // Centred under the number: with the middle at 400 and a width of 100 the button starts at
    // 350. No tap handler is set here, as the mediator listens for the button's event on this
    // view.
    ok.moveTo(middle.x - ok.width() / 2, number.bounds().bottom());
}

void LevelUpView::removeView() {
    // Keep this the last statement, since the view may be gone when the call returns.
    controls::PopUpManager::removePopUp(this);
}

NewGameUnlockedView::NewGameUnlockedView() {
    // Both buttons get a copy of this closure, which captures the view that owns them.
    const auto close = [this] { controls::PopUpManager::removePopUp(this); };
    add<display::Image>(core::KVAssetManager::instance().texture(ShellAssets::BKG_GAME_UNLOCK));
    // These positions are fixed here and not read from a layout, so they must be changed along
    // with the background picture.
    addAt<Button>(386, 402, shellTexture(ShellAssets::UNLOCKED_BACK_TO_LOBBY_UP)).onTap(close);
    addAt<Button>(208, 412, shellTexture(ShellAssets::UNLOCKED_BACK_TO_GAME_UP)).onTap(close);
}

} // namespace korvana::shell
