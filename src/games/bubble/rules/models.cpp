/*
 * Reads and checks the round's prizes, and works out their mean pay through the same checks.
 */
#include "games/bubble/rules/models.h"

#include "platform/json/json_field.h"

#include <algorithm>
#include <numeric>

namespace korvana::games::bubble {

std::vector<double> BgDataParser::fetchWinnings() const {
    if (!data_)
        throw DataError(GAMEPLAY_FILE, "is missing");
    const JsonField field = JsonField(*data_)["winnings"];
    std::vector<double> prizes = field.numbers();
    // Must come before the next check, because `std::ranges::min` is undefined on an empty range.
    if (prizes.empty())
        field.fail("holds no prize");
    if (std::ranges::min(prizes) < 0)
        field.fail("holds a negative prize");
    return prizes;
}

double meanPay(const nlohmann::json& gameplay, double bonusMultiplier) {
    BgDataParser parser;
    parser.initializeDataObject(gameplay);
    const std::vector<double> prizes = parser.fetchWinnings();
    // Never divides by zero, as `fetchWinnings` throws on an empty list. Prizes 2, 4 and 9 at
    // multiplier 2 give 10.
    return bonusMultiplier * std::reduce(prizes.begin(), prizes.end()) / static_cast<double>(prizes.size());
}

} // namespace korvana::games::bubble
