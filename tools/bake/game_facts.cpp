/*
 * Turns the game's compiled-in tables into JSON for the baker and runs the game's own checks on
 * data files. stageFacts() describes a resolution class, gameFact() picks a table by name, and
 * checkData() picks a check by module and file name. Nothing is kept between calls except a fixed
 * map of layout functions, so each answer is built anew. Unknown names and failed checks surface
 * as exceptions, to which checkData() adds the file concerned.
 */
#include "tools/bake/game_facts.h"

#include "bg/catalog/catalog.h"
#include "core/layout/common_layout.h"
#include "core/layout/header_layout.h"
#include "core/layout/lobby_layout.h"
#include "core/layout/shell_layout.h"
#include "games/catalog/catalog.h"
#include "games/common/rules/game_data_check.h"
#include "shell/config/generic_data_parser.h"
#include "shell/packages/coin_packages.h"

#include <nlohmann/json.hpp>

namespace korvana::bake {
namespace {

using games::kit::MachineDescriptor;
using nlohmann::json;

// Layout names and module folders both end up here, so a misspelt one throws instead of yielding a
// null machine.
const MachineDescriptor& machineNamed(const std::string& name) {
    if (const auto* machine = games::findMachine(name))
        return *machine;
    throw std::runtime_error("there is no machine \"" + name + "\"");
}

// The four shared layouts are tried first, and any other name must be a machine's. The map holds
// functions rather than tables, so a shared table is made only when asked for.
json layoutFacts(const std::string& name, core::Design design) {
    static const std::map<std::string, core::LayoutTable (*)()> shared{{"common", core::CommonLayout::table},
                                                                       {"header", core::HeaderLayout::table},
                                                                       {"lobby", core::LobbyLayout::table},
                                                                       {"shell", core::ShellLayout::table}};
    const core::Layout layout =
        (shared.contains(name) ? shared.at(name)() : machineNamed(name).layout).evaluate(design);
    json values;
    // A layout value is a variant, and visiting it converts it by the type it holds at the moment.
    for (const auto& [key, value] : layout.values())
        values[std::string(key)] = std::visit([](const auto& held) { return json(held); }, value);
    return values;
}

// The mini game, start sound and clip become null when they are empty, so a reader can tell "none"
// from a name.
json machineFacts(const MachineDescriptor& machine) {
    json symbols;
    for (const auto& symbol : machine.symbols)
        symbols.push_back({{"id", symbol.id},
                           {"texture", symbol.texture},
                           {"clip", symbol.clipPrefix.empty() ? json() : json(symbol.clipPrefix)}});
    const auto& rules = machine.rules;
    return {{"id", machine.gameId},
            {"name", machine.name},
            {"miniGame", machine.miniGame.empty() ? json() : json(machine.miniGame)},
            {"preloaderTexture", machine.preloaderTexture},
            {"payTablePages", machine.payTablePages},
            {"startSound", machine.freeSpins.startSound.empty() ? json() : json(machine.freeSpins.startSound)},
            {"startColor", machine.freeSpins.startColors.fill},
            {"symbols", symbols},
            {"rules",
             {{"bonusGame", rules.bonusGame},
              {"bothDirections", rules.bothDirections},
              {"xWild", rules.xWild},
              {"scatterMultiplier", rules.scatterMultiplier},
              {"wildReel", rules.wildReel}}}};
}

json coinPackageFacts() {
    json packages;
    for (const auto& package : shell::coinPackages)
        packages.push_back({{"productId", package.productId},
                            {"baseCoins", package.baseCoins},
                            {"bonusPercent", package.bonusPercent},
                            {"finalCoins", package.finalCoins()},
                            {"displayPrice", package.displayPrice}});
    return packages;
}

// The pay lines come from the shell's generic data under the same content folder, so a change
// there can make a machine's unchanged data fail. The rules and the known symbols come from the
// compiled descriptor.
void checkMachineData(const Path& content, const MachineDescriptor& machine, const json& data) {
    const json shared = json::parse(readFile(content / "shell/generic-data.json"));
    const auto lines = shell::GenericDataParser(shared).fetchPayLinesConfig();
    games::checkGameData(data, {.payLines = lines, .rules = machine.rules, .knowsSymbol = [&](int id) {
                                    return machine.symbols.find(id) != nullptr;
                                }});
}

} // namespace

// Both stages follow from the design alone, so classes that share a design differ here only in
// identifier and factor.
json stageFacts(const core::ResolutionVO& resolution) {
    const core::StageRect stage = core::stageOf(resolution.design);
    const core::VirtualStage inner = core::virtualStageOf(resolution.design);
    return {{"class", resolution.identifier},
            {"design", core::nameOf(resolution.design)},
            {"factor", resolution.scaleFactor},
            {"w", stage.width},
            {"h", stage.height},
            {"virtual",
             {{"x", inner.area.x},
              {"y", inner.area.y},
              {"w", inner.area.width},
              {"h", inner.area.height},
              {"scale", inner.scale}}}};
}

// The design matters only for layouts; the machines and coin packages are the same for every
// design.
json gameFact(const std::string& name, core::Design design) {
    if (name == "coin-packages")
        return coinPackageFacts();
    // "layout/lobby" passes on "lobby", the text after the first slash.
    if (name.starts_with("layout/"))
        return layoutFacts(name.substr(name.find('/') + 1), design);
    if (name != "machines")
        throw std::runtime_error("the game knows nothing of \"" + name + "\"");
    json machines;
    for (const auto* machine : games::allMachines())
        machines.push_back(machineFacts(*machine));
    return machines;
}

// A file that matches neither case passes unchecked. The try block covers the whole body, so an
// unknown machine or an unreadable gameplay.json is also reported under the file being checked.
void checkData(const Path& content, const std::string& module, const std::string& fileName, const json& data) try {
    // For "games/pirates" this is "pirates", the name that the catalogs are searched for.
    const std::string game = Path(module).filename();
    if (module.starts_with("games/") && fileName == "gamedata.json")
        checkMachineData(content, machineNamed(game), data);
    // A bg/ module without rules in the catalog is passed over, unlike an unknown machine, which
    // throws.
    if (const auto* rules = bg::findMiniGameRules(game);
        rules && module.starts_with("bg/") && fileName == "layout.json")
        rules->check(json::parse(readFile(content / module / "gameplay.json")), data);
} catch (const std::exception& error) {
    throw std::runtime_error(module + "/" + fileName + ": " + error.what());
}

} // namespace korvana::bake
