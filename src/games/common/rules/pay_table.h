#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace korvana::games {

/// The symbol ids that mean something to the engine, and the names that it looks up in a machine's data.
struct DataConstants {
    static constexpr int WILD_ID = 0;
    static constexpr int SCATTER_ID = 1;
    static constexpr int BONUS_ID = 2;
    static constexpr int XWILD_ID = 3;
    static constexpr int MULTIPLIER_ID = 4;
    static constexpr int NORMAL_START_ID = 100;
    static constexpr int NORMAL_END_ID = 299;

    static constexpr std::string_view GAME_DATA_FILE = "gamedata";
    static constexpr std::string_view XWILD_MULT_FACTOR = "multFactor";
};

constexpr bool isNormalSymbol(int id) {
    return id >= DataConstants::NORMAL_START_ID && id <= DataConstants::NORMAL_END_ID;
}

/// One entry of the pay table: what a symbol pays for each count, and its named properties.
class SymbolVO {
public:
    /// The keys are those of the file: a count written in decimal, or a property's name.
    using Payout = std::map<std::string, double, std::less<>>;

    SymbolVO(int id, Payout payout);

    int id() const { return id_; }

    bool doesMatchExistsFor(int count) const { return pays_.contains(count); }
    /// Whole coins only: 2.9 pays 2. A count without a key pays 0.
    int getPayoutFor(int count) const;
    /// Every count that pays, ascending, with its pay.
    const std::map<int, int>& pays() const { return pays_; }

    bool doesPropertyExistsFor(std::string_view name) const { return payout_.contains(name); }
    double getPropertyFor(std::string_view name) const;

private:
    int id_;
    Payout payout_;
    std::map<int, int> pays_;
};

/// A machine's pay table. A symbol that it lacks pays nothing.
class SymbolDictionary {
public:
    /// The first entry for an id holds; a later one is dropped.
    void add(int id, SymbolVO symbol);

    /// In the order of the file.
    const std::vector<int>& symbolIds() const { return ids_; }
    int totalSymbols() const { return static_cast<int>(ids_.size()); }

    const SymbolVO* getSymbolFor(int id) const;
    bool doesSymbolExists(int id) const { return getSymbolFor(id) != nullptr; }
    bool isPayableMatch(int id, int count) const;
    int getPayoutFor(int id, int count) const;
    bool doesPropertyExists(int id, std::string_view name) const;
    double getPropertyFor(int id, std::string_view name) const;

private:
    std::vector<int> ids_;
    std::vector<SymbolVO> symbols_;
};

/// The pay table of the running machine, with the lookups that the hit conditions and actions ask for.
class PaytableModel {
public:
    const SymbolDictionary& payTable() const { return table_; }
    void setPayTable(SymbolDictionary table) { table_ = std::move(table); }

    bool isPayableMatch(int id, int count) const { return table_.isPayableMatch(id, count); }
    int getMultiplier(int id, int count) const { return table_.getPayoutFor(id, count); }

    /// Scatters pay free spins.
    bool isScatterPayableFor(int count) const { return isPayableMatch(DataConstants::SCATTER_ID, count); }
    int findScatterPayout(int count) const { return getMultiplier(DataConstants::SCATTER_ID, count); }

    /// Bonus symbols pay a multiplier for the bonus game.
    bool isBonusPayableFor(int count) const { return isPayableMatch(DataConstants::BONUS_ID, count); }
    int findBonusMultiplier(int count) const { return getMultiplier(DataConstants::BONUS_ID, count); }

    /// Multiplier symbols pay a multiple of the total bet.
    bool isMultiplierPayableFor(int count) const { return isPayableMatch(DataConstants::MULTIPLIER_ID, count); }
    double findMultiplierPayout(int count) const { return getMultiplier(DataConstants::MULTIPLIER_ID, count); }

    double findXWildMultFactor() const {
        return table_.getPropertyFor(DataConstants::XWILD_ID, DataConstants::XWILD_MULT_FACTOR);
    }

    const std::vector<int>& getAllUniqueSymbols() const { return table_.symbolIds(); }

private:
    SymbolDictionary table_;
};

} // namespace korvana::games
