/*
 * Holds one copy of a machine's JSON and builds a section from it anew on every fetch; nothing is
 * cached. Each fetch starts at root(), so one made before initializeDataObject ends in a
 * DataError. Lists keep the order of the data. What is optional is looked up with find, while
 * operator[] is used for a key that has to be there.
 */
#include "games/common/rules/game_data_parser.h"

#include "games/common/rules/decimal_key.h"

#include <nlohmann/json.hpp>

namespace korvana::games {
namespace {

/// The alias list is as long as its greatest number, so a stray key must not size it.
constexpr int maxAlias = 999;

SymbolVO::Payout readPayout(const JsonField& entry) {
    SymbolVO::Payout payout;
    // An entry without a payout is accepted and gives an empty map.
    if (const auto field = entry.find("payout")) {
        for (const auto& [key, value] : field->members()) {
            // Keys of neither kind, such as "03", are passed over and their values are not read.
            if (decimalKey(key) || key == DataConstants::XWILD_MULT_FACTOR)
                payout.emplace(key, value.number());
        }
    }
    return payout;
}

} // namespace

void GameDataParser::initializeDataObject(const nlohmann::json& data) {
    data_ = std::make_shared<const nlohmann::json>(data);
}

JsonField GameDataParser::root() const {
    if (!data_)
        throw DataError(DataConstants::GAME_DATA_FILE, "is missing");
    return JsonField(*data_);
}

JsonField GameDataParser::arbitrator() const {
    return root()["hitConfig"]["hitArbitrator"];
}

int GameDataParser::fetchGameId() const {
    return root()["gameId"].integer();
}

int GameDataParser::fetchReelsCount() const {
    return root()["reelsCount"].integer();
}

int GameDataParser::fetchRowsCount() const {
    return root()["rowsCount"].integer();
}

int GameDataParser::fetchMaxLines() const {
    return root()["maxLines"].integer();
}

OrderTable GameDataParser::fetchSymbolDistribution() const {
    OrderTable strips;
    for (const JsonField& strip : root()["symbolDistribution"].items())
        strips.push_back(strip.integers());
    return strips;
}

SymbolDictionary GameDataParser::fetchPayTable() const {
    SymbolDictionary table;
    for (const JsonField& entry : root()["payTable"].items()) {
        const int id = entry["id"].integer();
        table.add(id, SymbolVO(id, readPayout(entry)));
    }
    return table;
}

SpinConfigVO GameDataParser::fetchSpinConfig() const {
    const JsonField config = root()["spinConfig"];
    return {.speed = config["spinSpeed"].number(),
            .time = config["spinTime"].number(),
            .reelsStartTimeDelay = config["reelsStartTimeDelay"].number(),
            .reelsStopTimeDelay = config["reelsStopTimeDelay"].number()};
}

HitRulesDictionary GameDataParser::fetchHitRules() const {
    HitRulesDictionary rules;
    for (const JsonField& rule : root()["hitConfig"]["hitRules"].items())
        rules.add({rule["hitCond"].text(), rule["hitAction"].text()});
    return rules;
}

ArbitAliases GameDataParser::fetchArbitAliases() const {
    ArbitAliases aliases;
    const auto field = arbitrator().find("alias");
    // Without an alias section the list is empty, yet hitArbitrator itself has to exist.
    if (!field)
        return aliases;
    for (const auto& [key, condition] : field->members()) {
        const std::optional<int> alias = decimalKey(key);
        if (!alias || *alias > maxAlias)
            condition.fail("must be a whole number from 0 to " + std::to_string(maxAlias));
        // The alias is the index, and keys may come in any order, so the list may grow but must
        // not shrink: resizing for a later, smaller key would cut entries off. Keys "0" and "3"
        // give four entries, of which 1 and 2 stay default-constructed.
        if (*alias >= std::ssize(aliases))
            aliases.resize(*alias + 1);
        aliases[*alias] = condition.text();
    }
    return aliases;
}

ArbitRulesVO GameDataParser::fetchArbitRules() const {
    ArbitRulesVO rules;
    // The Max entry may be absent, and maxTargets then stays as constructed; "rules" and
    // "linesMatch" may not.
    if (const auto max = arbitrator()["rules"]["linesMatch"].find(RuleMatchers::MAX))
        rules.maxTargets = (*max)["targets"].integers();
    return rules;
}

} // namespace korvana::games
