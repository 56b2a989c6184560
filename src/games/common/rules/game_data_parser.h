#pragma once

#include "games/common/rules/hit_rules.h"
#include "games/common/rules/pay_table.h"
#include "games/common/rules/reels.h"
#include "platform/json/json_field.h"

#include <memory>

namespace korvana::games {

/// Reads a machine's "gamedata" section by section. A key that is missing or of the wrong type throws a DataError;
/// whether the sections fit each other is for `checkGameData` to say.
class IGameDataParser {
public:
    virtual ~IGameDataParser() = default;

    /// Keeps a copy, because the machine's store is emptied for a bonus game.
    virtual void initializeDataObject(const nlohmann::json& data) = 0;

    virtual int fetchGameId() const = 0;
    virtual int fetchReelsCount() const = 0;
    virtual int fetchRowsCount() const = 0;
    virtual int fetchMaxLines() const = 0;
    virtual OrderTable fetchSymbolDistribution() const = 0;
    virtual SymbolDictionary fetchPayTable() const = 0;
    virtual SpinConfigVO fetchSpinConfig() const = 0;
    virtual HitRulesDictionary fetchHitRules() const = 0;
    virtual ArbitAliases fetchArbitAliases() const = 0;
    virtual ArbitRulesVO fetchArbitRules() const = 0;
};

/// The parser of "gamedata.json".
class GameDataParser final : public IGameDataParser {
public:
    void initializeDataObject(const nlohmann::json& data) override;

    int fetchGameId() const override;
    int fetchReelsCount() const override;
    int fetchRowsCount() const override;
    int fetchMaxLines() const override;
    OrderTable fetchSymbolDistribution() const override;
    SymbolDictionary fetchPayTable() const override;
    SpinConfigVO fetchSpinConfig() const override;
    HitRulesDictionary fetchHitRules() const override;
    ArbitAliases fetchArbitAliases() const override;
    ArbitRulesVO fetchArbitRules() const override;

private:
    JsonField root() const;
    JsonField arbitrator() const;

    std::shared_ptr<const nlohmann::json> data_;
};

} // namespace korvana::games
