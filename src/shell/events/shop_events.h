#pragma once

#include "platform/base/event.h"

#include <string>
#include <vector>

namespace korvana::shell {

/// What the coin shop offers: four lists by row.
struct IAPProductVO {
    std::vector<int> baseCoins;
    std::vector<int> bonusDiscount;
    std::vector<int> finalCoins;
    std::vector<std::string> price;
};

/// A package that has been paid for.
struct PurchasedPackage {
    /// 0 is the smallest package, which is the shop's last row.
    int index = 0;
    /// The store's name for this one payment.
    std::string token;
    std::string buyerId;
};

inline std::string describe(const PurchasedPackage& package) {
    return std::to_string(package.index);
}

/// Opening and closing the coin shop.
struct IAPEventType {
    static constexpr Event<> SHOW{"IAPEvent.SHOW"};
    static constexpr Event<> HIDE{"IAPEvent.HIDE  "};
    /// The store did not deliver its product details.
    static constexpr Event<> ERROR{"IAPEvent.ERROR"};
};

struct IAPLoadEventType {
    static constexpr Event<> BEGIN{"IAPLoadEvent.BEGIN"};
    static constexpr Event<IAPProductVO> COMPLETED{"IAPLoadEvent.COMPLETED"};
    /// Billing cannot start.
    static constexpr Event<> FAILED{"IAPLoadEvent.FAILED"};
};

struct IAPBuyEventType {
    /// Carries the chosen row.
    static constexpr Event<int> BEGIN{"IAPBuyEvent.BEGIN"};
    static constexpr Event<PurchasedPackage> SUCCESS{"IAPBuyEvent.SUCCESS"};
    static constexpr Event<> CANCELLED{"IAPBuyEvent.CANCELLED"};
    static constexpr Event<> FAILED{"IAPBuyEvent.FAILED"};
};

/// From the shop's view to its mediator.
struct IAPViewEventType {
    /// Carries the chosen row.
    static constexpr Event<int> BUY_BUTTON_CLICKED{"IAPViewEvent.BUY_BUTTON_CLICKED"};
    static constexpr Event<> CLOSE_BUTTON_CLICKED{"IAPViewEvent.CLOSE_BUTTON_CLICKED"};
};

} // namespace korvana::shell
