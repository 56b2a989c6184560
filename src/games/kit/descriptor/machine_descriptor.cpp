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
        table = table.without(symbol.id);
        table.symbols_.push_back(symbol);
    }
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
    return found == symbols_.end() ? nullptr : &*found;
}

std::string_view SymbolTable::findTextureName(int id) const {
    const SymbolArt* symbol = find(id);
    return symbol ? symbol->texture : std::string_view{};
}

} // namespace korvana::games::kit
