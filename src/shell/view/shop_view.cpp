/*
 * Builds the coin shop hidden, shows it on request and reports taps as IAPViewEventType events,
 * leaving the purchase itself to whoever listens. The buy button sends the row chosen in the group
 * that renderProducts builds, so the products have to be rendered before it is tapped.
 */
#include "shell/view/shop_view.h"

#include "core/layout/shell_layout.h"
#include "shell/view/shell_assets.h"

namespace korvana::shell {
namespace {

using Keys = core::ShellLayout;

// Rows count from 0, so this is the third package.
constexpr int defaultRow = 2;
constexpr double secondsPerTurnOfWheel = 1.5;

} // namespace

IAPView::IAPView()
    : background_(addPanel(*this, ShellAssets::BKG_IAP_POP_UP, at(Keys::IAP_CONTAINER_X, Keys::IAP_CONTAINER_Y),
                           Anchor::Center)),
      close_(add<display::Button>(shellTexture(ShellAssets::IAP_BTN_DIALOG_CLOSE_UP))),
      buy_(addButton(*this, ShellAssets::IAP_BTN_BUY_COINS_UP, at(Keys::IAP_BUY_X, Keys::IAP_BUY_Y))) {
    background_.visible = close_.visible = buy_.visible = false;
    close_.moveTo(at(Keys::IAP_CLOSE_X, Keys::IAP_CLOSE_Y));
    // The button goes dead before the event is sent, so a quick second tap cannot ask for the
    // closing twice.
    close_.onTap([this] {
        close_.touchable = false;
        events().dispatch(IAPViewEventType::CLOSE_BUTTON_CLICKED);
    });
    buy_.onTap([this] { events().dispatch(IAPViewEventType::BUY_BUTTON_CLICKED, rows_->selectedIndex()); });
}

void IAPView::showIapContainer() {
    background_.visible = close_.visible = buy_.visible = true;
    showWithAnimation();
}

void IAPView::renderProducts(const IAPProductVO& data) {
    // The answer to an earlier opening's request reaches this shop too.
    if (rows_)
        return;

    const core::Layout& layout = shellLayout();
    rows_ = &add<controls::RadioGroup>();
    // Rows stand a fixed step apart: with a shift of 100 and a delta of 50, row 2 lies at 200.
    // Only the number of prices matters here, as the background already shows them.
    for (std::size_t row = 0; row < data.price.size(); ++row) {
        auto& radio =
            rows_->addRadio({layout[Keys::IAP_CHOICE_RADIO_X],
                             layout[Keys::IAP_CHOICE_ITEM_Y_SHIFT] + row * layout[Keys::IAP_CHOICE_ITEM_Y_DELTA],
                             layout[Keys::IAP_CHOICE_RADIO_WIDTH], layout[Keys::IAP_CHOICE_RADIO_HEIGHT]},
                            shellTexture(ShellAssets::IAP_BTN_RADIO_SKIN_FILL));
        radio.name = "package" + std::to_string(row);
        radio.icon().centerPivot();
        radio.icon().moveTo(layout[Keys::IAP_CHOICE_ITEM_ICON_OFFSET_X] + layout[Keys::IAP_CHOICE_RADIO_GAP],
                            layout[Keys::IAP_CHOICE_RADIO_HEIGHT] / 2 + layout[Keys::IAP_CHOICE_ITEM_ICON_OFFSET_Y]);
    }
    rows_->select(defaultRow);
}

void IAPView::showBusyIndicator() {
    // Built on the first wait and kept, so later waits restart the same wheel.
    if (!wheel_)
        wheel_ = &addAt<BusyWheel>(shellLayout().width() / 2, shellLayout().height() / 2, secondsPerTurnOfWheel);
    wheel_->start();
}

void IAPView::hideBusyIndicator() {
    if (wheel_)
        wheel_->stop();
}

} // namespace korvana::shell
