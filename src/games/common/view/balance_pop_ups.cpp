/*
 * Builds both balance pop-ups with one shared constructor, fed by each subclass with its own
 * textures, layout keys and events. A tap only dispatches an event on the view; nothing here
 * closes the pop-up in response, so a listener has to call removeView.
 */
#include "games/common/view/balance_pop_ups.h"

#include "core/layout/common_layout.h"
#include "core/layout/screen_model.h"
#include "core/view/kv_asset_manager.h"
#include "games/common/events/view_events.h"
#include "games/common/game_common_assets.h"
#include "platform/controls/pop_up_manager.h"
#include "platform/display/button.h"

namespace korvana::games {

using Key = core::CommonLayout;

// Everything in which the two pop-ups differ. The subclasses fill it by position, so a change in
// the order of the fields, such as swapping buy and close, would still compile and mix up the
// buttons.
struct BalancePopUp::Look {
    struct Picture {
        const char* texture;
        core::NumberKey x, y;
    };

    Picture background, buy, close;
    Event<> buyClicked, closeClicked;
};

BalancePopUp::BalancePopUp(const Look& look) {
    const core::Layout& layout = core::LayoutManager::instance().commonLayout();
    const display::AssetStore& assets = core::KVAssetManager::instance();
    // The event is captured by value, because the look is a temporary that is gone once
    // construction ends, while taps come later. The button is returned so that the caller can go
    // on to adjust it.
    const auto addButton = [&](const Look::Picture& picture, Event<> clicked) -> display::Button& {
        return addAt<display::Button>(layout[picture.x], layout[picture.y], assets.texture(picture.texture))
            .onTap([this, clicked] { events().dispatch(clicked); });
    };
    addAt<display::Image>(layout[look.background.x], layout[look.background.y],
                          assets.texture(look.background.texture));
    addButton(look.buy, look.buyClicked).scaleWhenDown = layout[Key::SCALE_WHEN_DOWN_BTN];
    addButton(look.close, look.closeClicked);
}

void BalancePopUp::removeView() {
    controls::PopUpManager::removePopUp(this);
}

LowBalanceView::LowBalanceView()
    : BalancePopUp({
          {GameCommonAssets::LOW_BALANCE_BKG, Key::LOW_BALANCE_BKG_X, Key::LOW_BALANCE_BKG_Y},
          {GameCommonAssets::LOW_BALANCE_BUY_BTN_UP, Key::LOW_BALANCE_BUY_BTN_X, Key::LOW_BALANCE_BUY_BTN_Y},
          {GameCommonAssets::LOW_BALANCE_CLOSE_BTN_UP, Key::LOW_BALANCE_CLOSE_BTN_X, Key::LOW_BALANCE_CLOSE_BTN_Y},
          LowBalanceViewEventType::BUY_BUTTON_CLICKED,
          LowBalanceViewEventType::CLOSE_BUTTON_CLICKED,
      }) {}

ZeroBalanceView::ZeroBalanceView()
    : BalancePopUp({
          {GameCommonAssets::ZERO_BALANCE_BKG, Key::ZERO_BALANCE_BKG_X, Key::ZERO_BALANCE_BKG_Y},
          {GameCommonAssets::ZERO_BALANCE_BUY_BTN_UP, Key::ZERO_BALANCE_BUY_BTN_X, Key::ZERO_BALANCE_BUY_BTN_Y},
          {GameCommonAssets::ZERO_BALANCE_CLOSE_BTN_UP, Key::ZERO_BALANCE_CLOSE_BTN_X, Key::ZERO_BALANCE_CLOSE_BTN_Y},
          ZeroBalanceViewEventType::BUY_BUTTON_CLICKED,
          ZeroBalanceViewEventType::CLOSE_BUTTON_CLICKED,
      }) {}

} // namespace korvana::games
