#pragma once

#include "platform/base/event.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace korvana::games {

/// The ways of reading the stopped reels. Game data names them in "hitCond"; each stores its result under its string.
struct HitCondEventType {
    static constexpr Event<> NORMAL{"HitCondEventType.Normal"};
    static constexpr Event<> REV_NORMAL{"HitCondEventType.RevNormal"};
    static constexpr Event<> WILD{"HitCondEventType.Wild"};
    static constexpr Event<> REV_WILD{"HitCondEventType.RevWild"};
    static constexpr Event<> NORMAL_WITH_WILD{"HitCondEventType.NormalWithWild"};
    static constexpr Event<> REV_NORMAL_WITH_WILD{"HitCondEventType.RevNormalWithWild"};
    static constexpr Event<> XWILD{"HitCondEventType.XWild"};
    static constexpr Event<> NORMAL_WITH_XWILD{"HitCondEventType.NormalWithXWild"};
    static constexpr Event<> SUBS_WILD_WITH_XWILD{"HitCondEventType.SubsWildWithXWild"};
    static constexpr Event<> PAY_WILD_WITH_XWILD{"HitCondEventType.PayWildWithXWild"};
    static constexpr Event<> SCATTER{"HitCondEventType.Scatter"};
    static constexpr Event<> MULTIPLIER{"HitCondEventType.Multiplier"};
    static constexpr Event<> BONUS{"HitCondEventType.Bonus"};
};

/// The four actions that game data names in "hitAction", each sent with the string of its rule's condition, and the
/// names of the other steps of the win sequence, which are never sent.
struct HitActionEventType {
    static constexpr Event<std::string_view> ADD_MULTIPLIER{"HitActionEventType.AddMultiplier"};
    static constexpr Event<std::string_view> FREE_SPINS{"HitActionEventType.FreeSpins"};
    static constexpr Event<std::string_view> LAUNCH_MINI_GAME{"HitActionEventType.LaunchMiniGame"};
    static constexpr Event<std::string_view> SCATTER_MULTIPLIER{"HitActionEventType.ScatterMultiplier"};

    static constexpr EventType FIVE_OF_A_KIND{"HitActionEventType.FiveOfAKind"};
    static constexpr EventType RUN_BONUS_GAME{"HitActionEventType.RUN_BONUS_GAME"};
    static constexpr EventType BIG_MEGA_WIN{"HitActionEventType.BigMegaWin"};
    static constexpr EventType PLAY_CONGRATULATORY_SFX{"HitActionEventType.PLAY_CONGRATULATORY_SFX"};
    static constexpr EventType RUN_FREE_SPINS{"HitActionEventType.RUN_FREE_SPINS"};
};

/// What a machine plays beyond runs from the left, wilds and free spins, which all machines have. It decides which
/// conditions, actions, commands and models the machine's context maps, and so what its game data may name.
struct MachineRules {
    /// Bonus symbols on a line win a bonus game.
    bool bonusGame = false;
    /// Runs also pay from the last reel.
    bool bothDirections = false;
    /// The x-wild completes runs and multiplies their pay.
    bool xWild = false;
    /// Multiplier symbols anywhere on the reels pay a multiple of the total bet.
    bool scatterMultiplier = false;
    /// The middle reel is wild and held through a series of free spins.
    bool wildReel = false;
};

/// The matcher names of "hitArbitrator"."rules".
struct RuleMatchers {
    static constexpr std::string_view MAX = "Max";
    static constexpr std::string_view EVERY = "Every";
};

/// Says which action turns a condition's results into winnings.
struct HitRuleVO {
    std::string condition;
    std::string action;
};

/// A machine's hit rules, in the order in which they run. A condition has one rule.
class HitRulesDictionary {
public:
    /// The first rule for a condition holds; a later one is dropped, action included.
    void add(HitRuleVO rule);

    const std::vector<HitRuleVO>& rules() const { return rules_; }
    std::vector<std::string> rulesId() const;
    int totalRules() const { return static_cast<int>(rules_.size()); }

    const HitRuleVO& getRuleAt(int index) const { return rules_.at(index); }
    const HitRuleVO* getRuleFor(std::string_view condition) const;
    bool doesRuleExists(std::string_view condition) const { return getRuleFor(condition) != nullptr; }

private:
    std::vector<HitRuleVO> rules_;
};

/// Condition strings by alias number; a number that the data leaves out has an empty string.
using ArbitAliases = std::vector<std::string>;

/// What counts of "hitArbitrator"."rules". "Every" keeps all results, which takes no step, so only "Max" is held.
struct ArbitRulesVO {
    /// The aliases of the conditions that compete for each line; the earlier one wins a tie.
    std::vector<int> maxTargets;
};

/// The hit rules and the arbitration of the running machine.
class HitConfigModel {
public:
    void initHitRules(HitRulesDictionary rules) { rules_ = std::move(rules); }
    void initArbitAliases(ArbitAliases aliases) { aliases_ = std::move(aliases); }
    void initArbitRules(ArbitRulesVO rules) { arbitRules_ = std::move(rules); }

    const HitRulesDictionary& hitRules() const { return rules_; }
    const ArbitAliases& hitArbitAliases() const { return aliases_; }
    const ArbitRulesVO& hitArbitRules() const { return arbitRules_; }

    int totalRules() const { return rules_.totalRules(); }
    const HitRuleVO& fetchRuleAt(int index) const { return rules_.getRuleAt(index); }
    const std::string& fetchRuleConditionAt(int index) const { return fetchRuleAt(index).condition; }
    const std::string& fetchRuleActionAt(int index) const { return fetchRuleAt(index).action; }

    /// These three throw std::out_of_range for a condition that has no rule.
    const HitRuleVO& fetchRuleFor(std::string_view condition) const;
    const std::string& fetchRuleConditionFor(std::string_view condition) const;
    const std::string& fetchRuleActionFor(std::string_view condition) const;

    std::optional<std::string_view> fetchtHitCondForAlias(int alias) const;

private:
    HitRulesDictionary rules_;
    ArbitAliases aliases_;
    ArbitRulesVO arbitRules_;
};

} // namespace korvana::games
