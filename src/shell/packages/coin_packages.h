#pragma once

#include <array>
#include <string_view>

namespace korvana::shell {

/// One row of the coin shop.
struct CoinPackage {
    std::string_view productId;
    int baseCoins;
    int bonusPercent;
    std::string_view displayPrice;

    /// What buying the package credits.
    constexpr int finalCoins() const { return static_cast<int>(baseCoins * (1 + bonusPercent / 100.0)); }
};

/// The packages in the order of the shop's rows. The game sells by this table and the shop's picture is baked from it.
inline constexpr std::array<CoinPackage, 6> coinPackages{{
    {"net.korvana.slot.coinpackage6", 1'350'000, 100, "$99.99"},
    {"net.korvana.slot.coinpackage5", 450'000, 100, "$49.99"},
    {"net.korvana.slot.coinpackage4", 210'000, 100, "$19.99"},
    {"net.korvana.slot.coinpackage3", 100'000, 100, "$9.99"},
    {"net.korvana.slot.coinpackage2", 57'500, 100, "$4.99"},
    {"net.korvana.slot.coinpackage1", 37'500, 100, "$1.99"},
}};

} // namespace korvana::shell
