/*
 * Looks up a machine's hit rules by condition string and its arbitration aliases by number. Both
 * the dictionary and the model hand out pointers, references or views into their own storage, so
 * these hold only until the rules or aliases change. The dictionary answers null for a condition
 * without a rule, and the model's fetch methods turn that null into an exception.
 */
#include "games/common/rules/hit_rules.h"

#include <algorithm>
#include <stdexcept>

namespace korvana::games {

void HitRulesDictionary::add(HitRuleVO rule) {
    if (!doesRuleExists(rule.condition))
        rules_.push_back(std::move(rule));
}

std::vector<std::string> HitRulesDictionary::rulesId() const {
    std::vector<std::string> conditions;
    for (const HitRuleVO& rule : rules_)
        conditions.push_back(rule.condition);
    return conditions;
}

const HitRuleVO* HitRulesDictionary::getRuleFor(std::string_view condition) const {
    const auto rule = std::ranges::find(rules_, condition, &HitRuleVO::condition);
    return rule == rules_.end() ? nullptr : &*rule;
}

const HitRuleVO& HitConfigModel::fetchRuleFor(std::string_view condition) const {
    if (const HitRuleVO* rule = rules_.getRuleFor(condition))
        return *rule;
    throw std::out_of_range("No hit rule has the condition " + std::string(condition));
}

const std::string& HitConfigModel::fetchRuleConditionFor(std::string_view condition) const {
    return fetchRuleFor(condition).condition;
}

const std::string& HitConfigModel::fetchRuleActionFor(std::string_view condition) const {
    return fetchRuleFor(condition).action;
}

std::optional<std::string_view> HitConfigModel::fetchtHitCondForAlias(int alias) const {
    // The range test must come first, as it guards the index into aliases_.
    if (alias < 0 || alias >= std::ssize(aliases_) || aliases_[alias].empty())
        return std::nullopt;
    return aliases_[alias];
}

} // namespace korvana::games
