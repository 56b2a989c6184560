#pragma once

#include <array>
#include <vector>

namespace korvana::lobby {

/// The rules of the free coins.
struct HourlyBonusModel {
    const int bonusIntervalSeconds = 10;
    /// The last collection of each cycle opens the bonus wheel instead of paying.
    const int bonusCycle = 5;
    /// The bars that a bonus on offer adds to the strip.
    const int newCount = 1;
    const int bonusAmount = 100;
};

/// The bonus wheel's amounts, and which of them a drawn wheel pays.
class MegaBonusModel {
public:
    /// A wheel turns by at least the first and by less than the second number of sectors. They span whole turns, so
    /// every amount is as likely as any other.
    static constexpr int MIN_ROTATION_AMOUNT = 105;
    static constexpr int MAX_ROTATION_AMOUNT = 300;
    /// The start index of a player for whom no wheel is drawn.
    static constexpr int NOT_DRAWN = -1;

    static constexpr std::array amounts{10, 20, 30, 40, 50, 60, 70, 80, 90, 100, 110, 120, 130, 140, 150};

    int totalAmounts() const { return amounts.size(); }

    /// The amounts clockwise from the top, before the wheel turns.
    std::vector<int> wheelOrder(int startIndex) const {
        std::vector<int> order;
        for (int sector = 0; sector < totalAmounts(); ++sector)
            order.push_back(amountAt(startIndex + sector));
        return order;
    }

    /// The amount that stands at the top once the wheel has turned clockwise by so many sectors.
    double calculateWinAmount(int rotationMagnitude, int startIndex) const {
        return amountAt(startIndex - rotationMagnitude);
    }

private:
    int amountAt(int position) const { return amounts[(position % totalAmounts() + totalAmounts()) % totalAmounts()]; }
};

} // namespace korvana::lobby
