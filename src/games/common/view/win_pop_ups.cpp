/*
 * Builds the pop-ups for great wins and for five of a kind from the common layout. A great win
 * shows a dark overlay, an intro clip that gives way to a looping one, and an amount that counts
 * up; the big and mega variants differ in their look table and first text. The pop-ups do not
 * remove themselves here: they dispatch a hide event and leave the rest to its listener.
 */
#include "games/common/view/win_pop_ups.h"

#include "core/constants/fonts.h"
#include "core/layout/common_layout.h"
#include "core/layout/screen_model.h"
#include "core/view/gui_builder.h"
#include "core/view/kv_asset_manager.h"
#include "games/common/events/view_events.h"
#include "games/common/game_common_assets.h"
#include "platform/display/button.h"

namespace korvana::games {
namespace {

using namespace display;
using core::KVAssetManager;
using Key = core::CommonLayout;

constexpr double overlayAlpha = 0.75;
constexpr double clipScale = 4;

const core::Layout& commonLayout() {
    return core::LayoutManager::instance().commonLayout();
}

// Nothing here starts the clip; the caller decides when it plays.
MovieClip& addClip(Container& parent, const char* framePrefix, core::NumberKey x, core::NumberKey y) {
    auto& clip = parent.addCentered<MovieClip>(commonLayout()[x], commonLayout()[y],
                                               KVAssetManager::instance().textures(framePrefix));
    clip.setScale(clipScale);
    return clip;
}

} // namespace

// What tells one great win from another. It holds layout keys, not values, and these are looked up
// when a view is built. Designated initialisers must follow the order of declaration, so moving a
// field here means moving it in both tables.
struct GreatWinView::Look {
    const char* introFrames;
    const char* loopFrames;
    core::NumberKey textY, textHeight, fontSize, strokeSize;
    core::NumberKey shadowDistance, shadowAngle, shadowAlpha, shadowBlur;
    core::ColorKey fontColor, strokeColor, shadowColor;
};

const GreatWinView::Look BigWinView::look{
    .introFrames = GameCommonAssets::BIG_WIN_MOV,
    .loopFrames = GameCommonAssets::BIG_WIN_POST_MOV,
    .textY = Key::BIG_WIN_WINNINGS_Y_POS,
    .textHeight = Key::BIG_WIN_WINNINGS_TEXT_HEIGHT,
    .fontSize = Key::BIG_WIN_WINNINGS_FONT_SIZE,
    .strokeSize = Key::BIG_WIN_WINNINGS_STROKE_SIZE,
    .shadowDistance = Key::BIG_WIN_WINNINGS_DROPSHADOW_DISTANCE,
    .shadowAngle = Key::BIG_WIN_WINNINGS_DROPSHADOW_ANGLE_RADS,
    .shadowAlpha = Key::BIG_WIN_WINNINGS_DROPSHADOW_ALPHA,
    .shadowBlur = Key::BIG_WIN_WINNINGS_DROPSHADOW_BLUR,
    .fontColor = Key::BIG_WIN_WINNINGS_FONT_COLOR,
    .strokeColor = Key::BIG_WIN_WINNINGS_STROKE_COLOR,
    .shadowColor = Key::BIG_WIN_WINNINGS_DROPSHADOW_COLOR,
};

const GreatWinView::Look MegaWinView::look{
    .introFrames = GameCommonAssets::MEGA_WIN_MOV,
    .loopFrames = GameCommonAssets::MEGA_WIN_POST_MOV,
    .textY = Key::MEGA_WIN_WINNINGS_Y_POS,
    .textHeight = Key::MEGA_WIN_WINNINGS_TEXT_HEIGHT,
    .fontSize = Key::MEGA_WIN_WINNINGS_FONT_SIZE,
    .strokeSize = Key::MEGA_WIN_WINNINGS_STROKE_SIZE,
    .shadowDistance = Key::MEGA_WIN_WINNINGS_DROPSHADOW_DISTANCE,
    .shadowAngle = Key::MEGA_WIN_WINNINGS_DROPSHADOW_ANGLE_RADS,
    .shadowAlpha = Key::MEGA_WIN_WINNINGS_DROPSHADOW_ALPHA,
    .shadowBlur = Key::MEGA_WIN_WINNINGS_DROPSHADOW_BLUR,
    .fontColor = Key::MEGA_WIN_WINNINGS_FONT_COLOR,
    .strokeColor = Key::MEGA_WIN_WINNINGS_STROKE_COLOR,
    .shadowColor = Key::MEGA_WIN_WINNINGS_DROPSHADOW_COLOR,
};

// Children are added from back to front, so the amount lies over the clips and the overlay. The
// initialisers add children as they run, which is in the order the class declares the members, so
// reordering those would change the layering.
GreatWinView::GreatWinView(const Look& look, double amount, std::string_view firstText)
    : overlay_(add<Quad>(commonLayout()[Key::BIG_MEGA_WIN_BKG_WIDTH], commonLayout()[Key::BIG_MEGA_WIN_BKG_HEIGHT],
                         0x000000, overlayAlpha)),
      intro_(addClip(*this, look.introFrames, Key::BIG_MEGA_WIN_X, Key::BIG_MEGA_WIN_Y)),
      loop_(addClip(*this, look.loopFrames, Key::SCREEN_CENTER_X, Key::SCREEN_CENTER_Y)) {
    loop_.visible = false;
    // Played once, so that its end can hand over to the looping clip, which is hidden until then.
    intro_.loop = false;
    intro_.events().listen(MovieClip::COMPLETE, *this, [this] {
        intro_.visible = false;
        loop_.visible = true;
        loop_.play();
    });
    intro_.play();
    addAmount(look, amount, firstText);

    events().listen(DisplayEventType::TOUCH, *this, [this](const Touch& touch) {
        if (touch.phase == Touch::Phase::Ended)
            close();
    });
    // Closes the view if no tap came first; whichever comes second is ignored by close.
    runtime::delay(*this, AUTO_REMOVAL_DELAY_DURATION, [this] { close(); });
}

// The field is as wide as the screen, so the number has room to grow while it counts.
void GreatWinView::addAmount(const Look& look, double amount, std::string_view firstText) {
    const core::Layout& layout = commonLayout();
    const TextStyle style{
        .font = core::Fonts::NEURON_EXTRA_BOLD,
        .size = layout[look.fontSize],
        .color = layout[look.fontColor],
        .glow = core::GUIBuilder::createNativeGlowFilter(layout[look.strokeColor], layout[look.strokeSize]),
        .shadow = DropShadow{layout[look.shadowDistance], layout[look.shadowAngle], layout[look.shadowColor],
                             layout[look.shadowAlpha], layout[look.shadowBlur]},
    };
    auto& field = addCentered<TextField>(layout[Key::SCREEN_CENTER_X], layout[look.textY], layout[Key::SCREEN_WIDTH],
                                         layout[look.textHeight], firstText, style);
    // The counter is kept in a member because the counting goes on after this method returns.
    countUp_.emplace(amount, field).start(field);
}

// Dispatches the hide event once at most: a tap sets closed_, and when the delay runs out later,
// exchange returns true and nothing more happens. Both clips are paused, as either may be the one
// showing.
void GreatWinView::close() {
    if (std::exchange(closed_, true))
        return;
    intro_.pause();
    loop_.pause();
    events().dispatch(ViewEventType::HIDE_BIG_MEGA_WIN_VIEW);
}

BigWinView::BigWinView(double amount) : GreatWinView(look, amount, korvana::describe(amount)) {}

MegaWinView::MegaWinView(double amount) : GreatWinView(look, amount, "0") {}

// Unlike the great wins, this sets no timer: only a tap on the button asks for it to be hidden.
// The symbol is added after the background, so that it lies on top.
FiveOfAKindView::FiveOfAKindView(Texture symbol) {
    const core::Layout& layout = commonLayout();
    const AssetStore& assets = KVAssetManager::instance();
    addCentered<Image>(layout[Key::SCREEN_CENTER_X], layout[Key::SCREEN_CENTER_Y],
                       assets.texture(GameCommonAssets::FIVE_OF_A_KIND_BKG));

    // Placed by its origin, whereas the two images are placed by their centres, so the layout keys
    // are not interchangeable.
    auto& ok = addAt<Button>(layout[Key::FIVE_OF_A_KIND_OK_BTN_X], layout[Key::FIVE_OF_A_KIND_OK_BTN_Y],
                             assets.texture(GameCommonAssets::FIVE_OF_A_KIND_OK_BTN_UP));
    ok.scaleWhenDown = layout[Key::SCALE_WHEN_DOWN_BTN];
    ok.onTap([this] { events().dispatch(ViewEventType::HIDE_FIVE_OF_A_KIND_POPUP); });

    addCentered<Image>(layout[Key::FIVE_OF_A_KIND_SYMBOL_X], layout[Key::FIVE_OF_A_KIND_SYMBOL_Y], std::move(symbol))
        .setScale(layout[Key::FIVE_OF_A_KIND_SCALE]);
}

} // namespace korvana::games
