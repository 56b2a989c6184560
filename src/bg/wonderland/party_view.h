#pragma once

#include "bg/common/view/tile_screen.h"

namespace korvana::bg::wonderland {

struct PartyVO {
    /// The name of the character under each dish.
    std::vector<std::string> objectsValues;
};

std::string describe(const PartyVO& party);

/// How many of a character's dishes have been served.
struct GameProgressVO {
    std::string name;
    int curFillCount = 0;
};

/// The tea table: covered dishes, and a bar for each character that fills as the character is found.
class PartyView : public TileScreen {
public:
    static constexpr Event<> OBJECT_SELECTED{"ViewEventType.OBJECT_SELECTED"};
    /// Carries the index of a picked dish, when it has been revealed.
    static constexpr Event<int> OBJECT_SHOWN{"ViewEventType.OBJECT_SHOWN"};
    static constexpr Event<> PARTY_VIEW_COMPLETED{"ViewEventType.PARTY_VIEW_COMPLETED"};

    void init(const PartyVO& party);
    void updateFillStateOfCharacters(const GameProgressVO& progress);
    void updateWinnings(double winnings);
    /// Celebrates the character, and then ends the screen.
    void showAfterWinAnimations(const std::string& winner);

private:
    void onPick(int index) override;
    display::Container& barOf(const std::string& character) const;

    std::vector<std::string> objectsValues_;
};

} // namespace korvana::bg::wonderland
