/*
 * Reads a machine's JSON into one GameData and then tests it section by section, throwing a
 * DataError at the first rule that does not hold. checkGameData runs the sections in a fixed
 * order, and later ones lean on what earlier ones have established, such as the number of strips
 * or the names in the hit rules. Limits that depend on the machine come in through GameDataBounds,
 * and a bound left empty skips its tests. The checks correct nothing: the data is returned as it
 * was read.
 */
#include "games/common/rules/game_data_check.h"

#include "games/common/rules/game_data_parser.h"
#include "games/common/rules/hit_conditions.h"

#include <fmt/format.h>

#include <cmath>

namespace korvana::games {
namespace {

/// The pay-lines view places its frames on three rows.
constexpr int supportedRows = 3;
/// A reel fills its six slots while it turns, and its overshoot has to stay under one symbol.
constexpr int minTravel = 6;
constexpr int maxTravel = 208;

// The reason is formatted just when the rule fails, but the arguments are evaluated at each call,
// so they must be valid to read even when the rule holds.
template <class... Args>
void require(bool holds, std::string_view key, fmt::format_string<Args...> reason, Args&&... args) {
    if (!holds)
        throw DataError(key, fmt::format(reason, std::forward<Args>(args)...));
}

GameData read(const nlohmann::json& json) {
    GameDataParser parser;
    parser.initializeDataObject(json);
    // Members are initialised in this order, so when several of these keys are faulty, the first
    // one here is reported.
    GameData data{.reelsCount = parser.fetchReelsCount(),
                  .rowsCount = parser.fetchRowsCount(),
                  .maxLines = parser.fetchMaxLines(),
                  .spinConfig = parser.fetchSpinConfig(),
                  .strips = parser.fetchSymbolDistribution(),
                  .payTable = parser.fetchPayTable()};
    data.hitConfig.initHitRules(parser.fetchHitRules());
    data.hitConfig.initArbitAliases(parser.fetchArbitAliases());
    data.hitConfig.initArbitRules(parser.fetchArbitRules());
    return data;
}

void checkReels(const GameData& data) {
    require(data.reelsCount >= 1, "reelsCount", "must be at least 1");
    require(data.rowsCount == supportedRows, "rowsCount", "must be {}", supportedRows);
    require(std::ssize(data.strips) == data.reelsCount, "symbolDistribution", "has {} strips for {} reels",
            data.strips.size(), data.reelsCount);
    // The count check above makes strips[reel] valid for each reel.
    for (int reel = 0; reel < data.reelsCount; ++reel) {
        const std::string key = fmt::format("symbolDistribution[{}]", reel);
        require(!data.strips[reel].empty(), key, "is empty");
        for (const int id : data.strips[reel])
            require(data.payTable.doesSymbolExists(id), key, "holds symbol {}, which the pay table lacks", id);
    }
}

void checkTiming(const GameData& data) {
    const SpinConfigVO& spin = data.spinConfig;
    require(spin.speed > 0, "spinConfig.spinSpeed", "must be above 0");
    require(spin.time > 0, "spinConfig.spinTime", "must be above 0");
    require(spin.reelsStartTimeDelay >= 0, "spinConfig.reelsStartTimeDelay", "must not be negative");
    require(spin.reelsStopTimeDelay >= 0, "spinConfig.reelsStopTimeDelay", "must not be negative");
    for (int reel = 0; reel < data.reelsCount; ++reel) {
        // Later reels turn longer, by one stop delay per reel. At speed 20, time 1 and delay 0.25,
        // reel 2 moves 20 * 1.5 = 30 symbols. Adding 0.5 before the floor rounds to the nearest
        // whole symbol.
        const double travel = std::floor(spin.speed * (spin.time + reel * spin.reelsStopTimeDelay) + 0.5);
        require(travel >= minTravel && travel <= maxTravel, "spinConfig",
                "moves reel {} by {} symbols, and a reel must move by {} to {}", reel, travel, minTravel, maxTravel);
    }
}

void checkPayTable(const GameData& data, const GameDataBounds& bounds) {
    for (const int id : data.payTable.symbolIds()) {
        require(!bounds.knowsSymbol || bounds.knowsSymbol(id), "payTable",
                "holds symbol {}, for which the machine has no picture", id);
        // The id comes from the table itself, so the lookup finds its symbol.
        const SymbolVO& symbol = *data.payTable.getSymbolFor(id);
        for (const auto& [count, pay] : symbol.pays()) {
            // A count of none would be met by every line or grid, without one symbol on it.
            require(count >= 1, "payTable", "pays for {} of symbol {}, and a count is at least 1", count, id);
            require(pay >= 0, "payTable", "pays {} for {} of symbol {}", pay, count, id);
        }
        require(symbol.getPropertyFor(DataConstants::XWILD_MULT_FACTOR) >= 0, "payTable",
                "gives symbol {} a negative factor", id);
    }
    // A machine whose rules are not given counts as having no wild reel, so the test below then
    // passes.
    const bool hasWildReel = bounds.rules && bounds.rules->wildReel;
    require(!hasWildReel || data.payTable.doesSymbolExists(DataConstants::WILD_ID), "payTable",
            "lacks the wild, which the wild reel shows");
}

void checkLines(const GameData& data, const GameDataBounds& bounds) {
    require(data.maxLines >= 1, "maxLines", "must be at least 1");
    if (!bounds.payLines)
        return;
    // Tested before the loop, which indexes the shared table up to maxLines.
    require(data.maxLines <= std::ssize(*bounds.payLines), "maxLines", "is {}, and there are only {} pay lines",
            data.maxLines, bounds.payLines->size());
    // Lines of the shared table beyond maxLines are not looked at, so they may cross more reels
    // than this machine has.
    for (int line = 0; line < data.maxLines; ++line) {
        const std::vector<int>& code = (*bounds.payLines)[line].reelCode;
        require(std::ssize(code) <= data.reelsCount, "reelsCount", "is {}, and pay line {} crosses {} reels",
                data.reelsCount, line, code.size());
        for (const int row : code)
            require(row >= 0 && row < data.rowsCount, "rowsCount", "has no row {} for pay line {}", row, line);
    }
}

void checkHitRules(const HitConfigModel& config, const GameDataBounds& bounds) {
    constexpr std::string_view key = "hitConfig.hitRules";
    for (const HitRuleVO& rule : config.hitRules().rules()) {
        const HitCondition* condition = findHitCondition(EventType(rule.condition));
        const HitAction* action = findHitAction(EventType(rule.action));
        require(condition, key, "names \"{}\", which is no condition", rule.condition);
        require(action, key, "names \"{}\", which is no action", rule.action);
        // Both lookups have been shown to be non-null by now. Bonus lines count as line conditions
        // just as runs do, so BONUS may pair with LAUNCH_MINI_GAME, while SCATTER needs an action
        // that reads the grid, such as FREE_SPINS.
        require(action->readsGrid == (condition->reads == HitCondition::Reads::Reels), key,
                "pairs \"{}\" with \"{}\": one reads the lines, the other all the reels", rule.condition, rule.action);
        if (!bounds.rules)
            continue;
        require(condition->isMappedBy(*bounds.rules), key, "names \"{}\", which the machine lacks", rule.condition);
        require(action->isMappedBy(*bounds.rules), key, "names \"{}\", which the machine lacks", rule.action);
    }
}

void checkArbitration(const HitConfigModel& config) {
    constexpr std::string_view key = "hitConfig.hitArbitrator.rules.linesMatch.Max.targets";
    for (const int alias : config.hitArbitRules().maxTargets) {
        const auto condition = config.fetchtHitCondForAlias(alias);
        require(condition.has_value(), key, "holds {}, which is no alias", alias);
        require(config.hitRules().doesRuleExists(*condition), key, "names \"{}\", which has no hit rule", *condition);
        // findHitCondition gives a row here: checkHitRules has accepted the condition of each hit
        // rule, and the test above shows that this one has a rule. checkArbitration therefore has
        // to run after checkHitRules.
        require(findHitCondition(EventType(*condition))->reads != HitCondition::Reads::Reels, key,
                "names \"{}\", which does not read the lines", *condition);
    }
}

} // namespace

GameData checkGameData(const nlohmann::json& json, const GameDataBounds& bounds) {
    GameData data = read(json);
    checkReels(data);
    checkTiming(data);
    checkPayTable(data, bounds);
    checkLines(data, bounds);
    checkHitRules(data.hitConfig, bounds);
    checkArbitration(data.hitConfig);
    return data;
}

} // namespace korvana::games
