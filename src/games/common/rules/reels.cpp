/*
 * Cuts the visible window from a circular strip, so stop 4 of 5 symbols with 3 rows reads indexes
 * 4, 0 and 1.
 */
#include "games/common/rules/reels.h"

#include "games/common/rules/pay_table.h"

namespace korvana::games {

std::vector<int> visibleSymbols(const Strip& strip, int stop, int rows) {
    std::vector<int> symbols(rows);
    for (int row = 0; row < rows; ++row)
        symbols[row] = strip[(stop + row) % strip.size()];
    return symbols;
}

Strip constructWildReel(int length) {
    return Strip(length, DataConstants::WILD_ID);
}

} // namespace korvana::games
