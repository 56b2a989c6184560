#pragma once

#include "core/view/default_pop_up_component.h"

namespace korvana::games {

/// Tells the player that the balance is short, and offers the coin shop.
class BalancePopUp : public core::DefaultPopUpComponent {
public:
    /// Takes the pop-up off the pop-up manager and disposes it.
    void removeView();

protected:
    struct Look;
    explicit BalancePopUp(const Look& look);
};

/// The balance still covers a smaller bet; closing accepts that bet.
class LowBalanceView : public BalancePopUp {
public:
    LowBalanceView();
};

/// The balance covers no bet at all.
class ZeroBalanceView : public BalancePopUp {
public:
    ZeroBalanceView();
};

} // namespace korvana::games
