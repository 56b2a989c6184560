/*
 * Sorts each pay table entry by the form of its keys and answers lookups by symbol id. Counts are
 * copied into an integer map once, at construction, while the whole payout stays available by
 * property name. The dictionary's queries share one search, whose null for an unknown id they turn
 * into false or 0.
 */
#include "games/common/rules/pay_table.h"

#include "games/common/rules/decimal_key.h"
#include "platform/base/numbers.h"

#include <algorithm>

namespace korvana::games {

SymbolVO::SymbolVO(int id, Payout payout) : id_(id), payout_(std::move(payout)) {
    // Goes through the member, since the parameter has already been moved from.
    for (const auto& [key, value] : payout_) {
        if (const auto count = decimalKey(key))
            pays_.emplace(*count, toInt32(value));
    }
}

int SymbolVO::getPayoutFor(int count) const {
    const auto pay = pays_.find(count);
    return pay == pays_.end() ? 0 : pay->second;
}

double SymbolVO::getPropertyFor(std::string_view name) const {
    const auto property = payout_.find(name);
    return property == payout_.end() ? 0 : property->second;
}

void SymbolDictionary::add(int id, SymbolVO symbol) {
    if (doesSymbolExists(id))
        return;
    // Both vectors grow together, because getSymbolFor uses a place in ids_ as the index into
    // symbols_.
    ids_.push_back(id);
    symbols_.push_back(std::move(symbol));
}

const SymbolVO* SymbolDictionary::getSymbolFor(int id) const {
    const auto place = std::ranges::find(ids_, id);
    return place == ids_.end() ? nullptr : &symbols_[place - ids_.begin()];
}

bool SymbolDictionary::isPayableMatch(int id, int count) const {
    const SymbolVO* symbol = getSymbolFor(id);
    return symbol && symbol->doesMatchExistsFor(count);
}

int SymbolDictionary::getPayoutFor(int id, int count) const {
    const SymbolVO* symbol = getSymbolFor(id);
    return symbol ? symbol->getPayoutFor(count) : 0;
}

bool SymbolDictionary::doesPropertyExists(int id, std::string_view name) const {
    const SymbolVO* symbol = getSymbolFor(id);
    return symbol && symbol->doesPropertyExistsFor(name);
}

double SymbolDictionary::getPropertyFor(int id, std::string_view name) const {
    const SymbolVO* symbol = getSymbolFor(id);
    return symbol ? symbol->getPropertyFor(name) : 0;
}

} // namespace korvana::games
