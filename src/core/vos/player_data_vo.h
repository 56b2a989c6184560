#pragma once

#include <string>

namespace korvana::core {

/// A player's backend record as the game holds it.
struct PlayerDataVO {
    struct HourlyBonus {
        int collected = 0;
        double collectionTime = 0; ///< UTC seconds.
    };
    /// The wheel that has been drawn for the player; -1 where none has.
    struct MegaBonus {
        int startIndex = -1;
        int wheelRotationMagn = -1;
    };

    double balance = 0;
    double xp = 0;
    HourlyBonus hourlyBonus;
    MegaBonus megaBonus;
    std::string fbId;
};

} // namespace korvana::core
