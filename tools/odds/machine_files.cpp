/*
 * Assembles everything the odds need from a machine's data file and the files around it.
 * `loadMachine` parses the data, matches its game id to a known machine, checks the data within
 * bounds, and then attaches the wild reel and the bonus game. Without a match the machine has
 * neither of these. Failures to read or parse the files become a std::runtime_error with a
 * readable reason.
 */
#include "tools/odds/machine_files.h"

#include "bg/catalog/catalog.h"
#include "games/bubble/rules/models.h"
#include "games/catalog/catalog.h"
#include "shell/config/generic_data_parser.h"

#include <nlohmann/json.hpp>

#include <fstream>

namespace korvana::odds {

/// The text of content/shell/generic-data.json, for its pay lines.
extern const std::string_view genericData;

namespace {

namespace fs = std::filesystem;
using games::kit::MachineDescriptor;

nlohmann::json readJson(const fs::path& file) {
    std::ifstream stream(file);
    // The second test matters for a folder, which some platforms let a stream open.
    if (!stream || !fs::is_regular_file(file))
        throw std::runtime_error("the file cannot be read");
    try {
        return nlohmann::json::parse(stream);
    } catch (const nlohmann::json::exception& error) {
        throw std::runtime_error(std::string("the file is no JSON: ") + error.what());
    }
}

const MachineDescriptor* findDescriptor(const nlohmann::json& data) {
    const auto gameId = JsonField(data).find("gameId");
    for (const MachineDescriptor* descriptor : games::allMachines()) {
        if (gameId && descriptor->gameId == gameId->integer())
            return descriptor;
    }
    return nullptr;
}

std::optional<fs::path> findGameplay(const fs::path& folder, std::string_view miniGame) {
    // For content/games/farm the second place is content/bg and the mini-game's name. A file
    // beside the game data comes first, so a draft can bring its own.
    for (const fs::path& place : {folder, folder.parent_path().parent_path() / "bg" / miniGame}) {
        if (fs::exists(place / "gameplay.json"))
            return place / "gameplay.json";
    }
    return std::nullopt;
}

std::function<double(double)> loadBonusGame(const MachineDescriptor& descriptor, const fs::path& folder) {
    const auto file = findGameplay(folder, descriptor.miniGame);
    if (!descriptor.rules.bonusGame || !file)
        return {};
    const bg::MiniGameRules* miniGame = bg::findMiniGameRules(descriptor.miniGame);
    // A mini-game that the catalog does not list is taken for the bubble game.
    const auto meanPay = miniGame ? miniGame->meanPay : &games::bubble::meanPay;
    try {
        const nlohmann::json gameplay = readJson(*file);
        meanPay(gameplay, 1); // Fails here, where the file's name is known.
        // The function holds its own copy of the JSON, since `gameplay` ends with this block.
        return std::bind_front(meanPay, gameplay);
    } catch (const std::exception& error) {
        throw std::runtime_error("its bonus game, " + file->string() + ": " + error.what());
    }
}

} // namespace

Machine loadMachine(const fs::path& gameDataFile) {
    const nlohmann::json data = readJson(gameDataFile);
    // Resolves links and relative paths, so that a bare file name still yields the real folder,
    // whose name is compared below.
    const fs::path folder = fs::canonical(gameDataFile).parent_path();
    const MachineDescriptor* descriptor = findDescriptor(data);

    Machine machine;
    machine.payLines = shell::GenericDataParser(nlohmann::json::parse(genericData)).fetchPayLinesConfig();

    // A draft that lies outside its machine's folder may try out symbols and rules that the machine does not have yet.
    games::GameDataBounds bounds{.payLines = machine.payLines};
    if (descriptor && folder.filename() == descriptor->name) {
        bounds.rules = descriptor->rules;
        bounds.knowsSymbol = [descriptor](int id) { return descriptor->symbols.find(id) != nullptr; };
    }
    machine.data = games::checkGameData(data, bounds);

    // This asks only for a matching id, so a draft elsewhere still gets its machine's wild reel
    // and bonus game.
    if (descriptor) {
        machine.hasWildReel = descriptor->rules.wildReel;
        machine.bonusMeanPay = loadBonusGame(*descriptor, folder);
    }
    return machine;
}

} // namespace korvana::odds
