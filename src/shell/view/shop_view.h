#pragma once

#include "core/view/default_pop_up_component.h"
#include "platform/controls/radio_group.h"
#include "shell/events/shop_events.h"
#include "shell/view/parts.h"

namespace korvana::shell {

/// The coin shop. Its background shows the packages; the view only lays a radio button over each row.
class IAPView : public core::DefaultPopUpComponent {
public:
    IAPView();

    void showIapContainer();
    void renderProducts(const IAPProductVO& data);
    /// The way out of a shop that cannot open.
    void showCloseButton() { close_.visible = true; }
    void showBusyIndicator();
    void hideBusyIndicator();

private:
    display::Image& background_;
    display::Button& close_;
    display::Button& buy_;
    BusyWheel* wheel_ = nullptr;
    controls::RadioGroup* rows_ = nullptr;
};

} // namespace korvana::shell
