#pragma once

#include "games/common/rules/hit_rules.h"
#include "games/common/rules/pay_table.h"
#include "games/kit/descriptor/game_assets.h"
#include "games/kit/descriptor/game_layout.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace korvana::games::kit {

/// How one symbol of the game data looks.
struct SymbolArt {
    int id = 0;
    std::string_view texture;
    /// What the names of its win clip's frames begin with. A symbol without a clip pulses when it wins.
    std::string_view clipPrefix;
};

/// The symbols that a machine's game data may use.
class SymbolTable {
public:
    /// Wild, scatter and bonus with their clips, five high symbols (100 to 104) and four low ones (200 to 203).
    static SymbolTable standard();

    /// This table with more symbols, each replacing one of the same id.
    SymbolTable with(std::initializer_list<SymbolArt> changes) const;
    SymbolTable without(int id) const;

    /// Null for an id that the machine does not have.
    const SymbolArt* find(int id) const;
    /// Empty for an id that the machine does not have.
    std::string_view findTextureName(int id) const;

    /// In the order of the ids.
    auto begin() const { return symbols_.begin(); }
    auto end() const { return symbols_.end(); }

private:
    std::vector<SymbolArt> symbols_;
};

/// The colours of an outlined text, as 0xRRGGBB.
struct TextColors {
    std::uint32_t fill = 0xFFFFFF;
    std::uint32_t stroke = 0x000000;
};

/// The numbers on the pop-ups that start free spins and sum them up.
struct FreeSpinsStyle {
    TextColors startColors;
    TextColors endColors;
    bool dropShadow = false;
    /// The start button's sound, if it has one.
    std::string_view startSound;
};

/// What a machine's pop-ups tell their mediators.
struct ViewEvents {
    Event<> backToGameClicked{"ViewEventType.BACK_TO_GAME_CLICKED"};
    Event<> scatterStartBtnClicked{"ViewEventType.SCATTER_START_BTN_CLICKED"};
    Event<> scatterEndOkBtnClicked{"SCATTER_END_OK_BTN_CLICKED"};
};

/// A machine as a value: everything in which it differs from the others, short of views of its own. The game builds
/// its screen from it and the baker paints from it.
struct MachineDescriptor {
    int gameId = 0;
    /// Its folder in content/games.
    std::string_view name;

    MachineRules rules;
    /// The folder in content/bg of the mini-game that its bonus symbols start. A machine that has a bonus game and
    /// names none plays the round on its own reels.
    std::string_view miniGame;

    std::string_view preloaderTexture;
    SymbolTable symbols = SymbolTable::standard();
    int payTablePages = 2;
    /// Whether the pay table is centred on the stage, whatever the layout says.
    bool centersPayTable = false;
    FreeSpinsStyle freeSpins;
    ViewEvents viewEvents;
    core::LayoutTable layout = GameLayout::standard();
};

/// The textures that every screen of the machine asks for by name, which its own download holds: its board, footer,
/// symbols, pay table and free-spin pop-ups. The titles are left out, since an asset set may have the counter box in
/// their place.
std::vector<std::string> namedTextures(const MachineDescriptor& machine);

} // namespace korvana::games::kit
