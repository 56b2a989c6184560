/*
 * Wires a machine's context: mapModels registers the models as singletons in the injector, and
 * mapEngine then maps the command groups, most of which take the machine's rules. The two
 * IMachineHost helpers here rest on its virtual calls, so a host supplies only the raw lookup and
 * the outputs.
 */
#include "games/common/engine.h"

#include "games/common/commands/commands.h"
#include "games/common/model/reel_model.h"
#include "games/common/model/result_models.h"
#include "games/common/rules/game_data_parser.h"
#include "platform/base/diagnostics.h"
#include "platform/mvc/context.h"

#include <fmt/format.h>

namespace korvana::games {
namespace {

void mapModels(mvc::Injector& injector, const MachineRules& rules) {
    injector.mapSingleton<IGameDataParser, GameDataParser>();
    injector.mapSingleton<ReelModel>();
    injector.mapSingleton<PaylineModel>();
    injector.mapSingleton<PaytableModel>();
    injector.mapSingleton<HitConfigModel>();
    // Mapped under its interface, which is also the type that GameModel asks the injector for.
    injector.mapSingleton<core::IBetPerLineModel, BetPerLineModel>();
    injector.mapSingleton<GameModel>();
    injector.mapSingleton<HitResultsModel>();
    injector.mapSingleton<LineWinsModel>();
    injector.mapSingleton<ScatterModel>();
    // Without the rule the type gets no mapping here, so code that fetches BonusModel must depend
    // on the same rule.
    if (rules.bonusGame)
        injector.mapSingleton<BonusModel>();
    if (rules.scatterMultiplier)
        injector.mapSingleton<ScatterMultModel>();
}

} // namespace

const nlohmann::json& IMachineHost::requireData(std::string_view name) const {
    if (const nlohmann::json* data = findData(name))
        return *data;
    throw DataError(name, "is missing or is no JSON");
}

void IMachineHost::reportBadData(std::string_view consequence, std::string_view reason) {
    // Both parts go out in one text, because a second call to log would replace the first.
    const std::string line = fmt::format("[Korvana Rovuv] {}: {}", consequence, reason);
    console(line);
    log(line);
}

void mapEngine(mvc::Context& context, const MachineRules& rules, std::function<bool(int)> knowsSymbol) {
    mapModels(context.injector(), rules);

    mvc::CommandMap& commands = context.commands();
    // The predicate is moved away here, so nothing below may use it.
    mapLoadCommands(commands, {.rules = rules, .knowsSymbol = std::move(knowsSymbol)});
    mapBetCommands(commands);
    mapSpinCommands(commands);
    mapHitCommands(commands, rules);
    mapHitActionCommands(commands, rules);
    mapWinSequenceCommands(commands, rules);
    mapFreeSpinCommands(commands, rules);
    mapBonusCommands(commands, rules);
}

} // namespace korvana::games
