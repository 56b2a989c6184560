/*
 * Builds a machine's symbol table and lists the textures its download must hold. Tables are
 * changed by copying: with() and without() return a new table and leave the old one as it was, so
 * a descriptor can start from standard() and adjust it. Both lookups and namedTextures then read
 * the result.
 */
#include "games/kit/descriptor/machine_descriptor.h"

#include <algorithm>

namespace korvana::games::kit {

SymbolTable SymbolTable::standard() {
    return SymbolTable{}.with({
        {DataConstants::WILD_ID, GameAssets::WILD, GameAssets::WILD_MOV},
        {DataConstants::SCATTER_ID, GameAssets::SCATTER, GameAssets::SCATTER_MOV},
        {DataConstants::BONUS_ID, GameAssets::BONUS, GameAssets::BONUS_MOV},
        {100, "sym-hp-01"},
        {101, "sym-hp-02"},
        {102, "sym-hp-03"},
        {103, "sym-hp-04"},
        {104, "sym-hp-05"},
        {200, "sym-lp-01"},
        {201, "sym-lp-02"},
        {202, "sym-lp-03"},
        {203, "sym-lp-04"},
    });
}

SymbolTable SymbolTable::with(std::initializer_list<SymbolArt> changes) const {
    SymbolTable table = *this;
    for (const SymbolArt& symbol : changes) {
        // Dropping the old entry first keeps ids unique; if the changes repeat an id, the last one
        // wins.
        table = table.without(symbol.id);
        table.symbols_.push_back(symbol);
    }
    // Restores the id order that begin() and end() promise, since new entries were appended.
    std::ranges::sort(table.symbols_, {}, &SymbolArt::id);
    return table;
}

SymbolTable SymbolTable::without(int id) const {
    SymbolTable table = *this;
    std::erase_if(table.symbols_, [id](const SymbolArt& symbol) { return symbol.id == id; });
    return table;
}

const SymbolArt* SymbolTable::find(int id) const {
    const auto found = std::ranges::find(symbols_, id, &SymbolArt::id);
    // The pointer leads into this table's vector, so it must not outlive the table.
    return found == symbols_.end() ? nullptr : &*found;
}

std::string_view SymbolTable::findTextureName(int id) const {
    const SymbolArt* symbol = find(id);
    return symbol ? symbol->texture : std::string_view{};
}

std::vector<std::string> namedTextures(const MachineDescriptor& machine) {
    using A = GameAssets;
    std::vector<std::string> names{A::BACKGROUND,
                                   A::FOOTER_BKG,
                                   A::BTN_PAYTABLE_PREV_PAGE_UP,
                                   A::BTN_PAYTABLE_NEXT_PAGE_UP,
                                   A::BTN_BACKTOGAME_UP,
                                   A::SCATTER_START_PAGE,
                                   A::SCATTER_START_START_BTN_UP,
                                   A::SCATTER_END_PAGE,
                                   A::SCATTER_END_BACK_TO_GAME_BTN_UP,
                                   A::BKG_MAX_BET_WARNING};
    // Seven buttons in three states make 21 names, such as btn-spin-up.
    for (const char* button : {A::BTN_PAYTABLE, A::BTN_LINES_DECREMENT, A::BTN_LINES_INCREMENT, A::BTN_BET_DECREMENT,
                               A::BTN_BET_INCREMENT, A::BTN_MAXBET, A::BTN_SPIN})
        for (const char* state : {"-up", "-down", "-disabled"})
            names.push_back(std::string(button) + state);
    // The prefix already ends in 0, so two pages give bkg-paytable-page-01 and
    // bkg-paytable-page-02.
    for (int page = 1; page <= machine.payTablePages; ++page)
        names.push_back(A::BKG_PAYTABLE_PAGE + std::to_string(page));
    // The standard table holds a bonus symbol even for machines without a bonus game, whose
    // download need not have its art.
    for (const SymbolArt& symbol : machine.symbols)
        if (symbol.id != DataConstants::BONUS_ID || machine.rules.bonusGame)
            names.emplace_back(symbol.texture);
    return names;
}

} // namespace korvana::games::kit
