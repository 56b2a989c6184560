/*
 * Reads the delivery table once and derives both sides of it: packages() tells which modules
 * travel together and where they go for a resolution class, and assetsUrlConfig() tells the game
 * where to find them. Both go through basicPackage() and machinePackage(), so the archive names
 * and sizes in the configuration match those in the packages. Required keys are read with at(),
 * which throws when one is missing.
 */
#include "tools/bake/delivery/delivery.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <fstream>

namespace korvana::bake {
namespace {

using core::ResolutionVO;
using nlohmann::json;

// The folders here end in a slash because addresses are made by plain joining, as in "app:/" +
// "assets/" + "lobby/".
const std::string assets = "assets/";
const Module preloader{"preloader", "preloader/"};
const Module shell{"shell", "shell/"};
const Module lobby{"lobby", "lobby/"};
const Module machinesCommon{"games/common", "games/common/main-game/"};

// A machine called "gold_rush" gets the folder "gold-rush" in archive and device paths, while its
// module name keeps the underscore.
std::string folderOf(const json& machine) {
    std::string name = machine.at("name");
    std::ranges::replace(name, '_', '-');
    return name;
}

// Calls valueOf for each class in turn and keys the results by class identifier.
json byClass(const auto& valueOf) {
    json values;
    for (const ResolutionVO& resolution : core::ResolutionTypeConstants::ALL)
        values[std::string(resolution.identifier)] = valueOf(resolution);
    return values;
}

json localEntry(const auto& baseOf) {
    return {
        {"baseDir", byClass(baseOf)}, {"imgRes", byClass(imageFolder)}, {"sounds", soundFolder}, {"data", dataFolder}};
}

json archiveEntry(json local, const auto& packageOf) {
    return {{"local", std::move(local)},
            {"remote", byClass([&](const auto& resolution) { return "/" + packageOf(resolution).archive; })},
            {"size", byClass([&](const auto& resolution) { return packageOf(resolution).megabytes; })}};
}

} // namespace

std::string imageFolder(const ResolutionVO& resolution) {
    return "images/" + resolution.folder() + "/";
}

// A table that cannot be opened parses as empty input, which throws the same kind of json
// exception and so is reported under the table's name too.
Delivery::Delivery(const std::filesystem::path& table) {
    try {
        table_ = json::parse(std::ifstream(table));
        packages(core::ResolutionTypeConstants::IPAD); // Meets a missing key here, where the file can be named.
    } catch (const json::exception& error) {
        throw std::runtime_error(table.string() + ": " + error.what());
    }
}

std::vector<Package> Delivery::packages(const ResolutionVO& resolution) const {
    std::vector<Package> all{{.modules = {preloader}, .installedAt = assets}, basicPackage(resolution)};
    for (const json& machine : table_.at("machines"))
        all.push_back(machinePackage(machine, resolution));
    return all;
}

// The installed class gets an archive name and size like the others. For those others installedAt
// stays empty, which assetsUrlConfig() takes as the sign to look in app storage instead of the
// installed game.
Package Delivery::basicPackage(const ResolutionVO& resolution) const {
    return {.modules = {shell, lobby, machinesCommon},
            .installedAt = table_.at("installedClass").get<std::string>() == resolution.identifier ? assets : "",
            .archive = fmt::format("setup-assets/setup-assets-{}.zip", archiveName(resolution)),
            .megabytes = megabytes("basicMegabytes", resolution)};
}

Package Delivery::machinePackage(const json& machine, const ResolutionVO& resolution) const {
    Package package{.modules = {{"games/" + machine.at("name").get<std::string>(), "main-game/"}},
                    .archive = fmt::format("games/{0}/{0}-{1}.zip", folderOf(machine), archiveName(resolution)),
                    .megabytes = megabytes("machineMegabytes", resolution)};
    if (machine.contains("bonus"))
        package.modules.push_back({"bg/" + machine["bonus"].get<std::string>(), "bonus/"});
    return package;
}

// A class without an entry of its own in the table takes its folder name.
std::string Delivery::archiveName(const ResolutionVO& resolution) const {
    return table_.at("archiveNames").value(std::string(resolution.identifier), resolution.folder());
}

// Were fixed 10 and perMegapixel 20, a 1280x720 class with its 0.9216 megapixels would come to
// 28.432, rounded up to 29.
double Delivery::megabytes(const char* rule, const ResolutionVO& resolution) const {
    const double megapixels = resolution.width * resolution.height / 1e6;
    return std::ceil(table_.at(rule).at("fixed").get<double>() +
                     table_.at(rule).at("perMegapixel").get<double>() * megapixels);
}

json Delivery::assetsUrlConfig() const {
    const auto basic = [this](const ResolutionVO& resolution) { return basicPackage(resolution); };
    const auto basicBase = [&](const ResolutionVO& resolution) {
        return (basic(resolution).installedAt.empty() ? "app-storage:/" : "app:/") + assets;
    };
    const auto inBasic = [&](const std::string& folder) {
        return json{{"local", localEntry([&](const auto& resolution) { return basicBase(resolution) + folder; })}};
    };

    // Machines join "common" under their ids as text: dump() turns a numeric id 7 into the key
    // "7".
    json games{{"common", {{"main-game", inBasic(machinesCommon.folder)}, {"bonus", inBasic("games/common/bonus/")}}}};
    // Machines lie outside the basic assets' folder, which a new download replaces whole.
    for (const json& machine : table_.at("machines"))
        games[machine.at("id").dump()] =
            archiveEntry(localEntry([&](const auto&) { return "app-storage:/games/" + folderOf(machine) + "/"; }),
                         [&](const auto& resolution) { return machinePackage(machine, resolution); });

    return {{"version", "1.0.0"},
            {"title", "Korvana Rovuv assets"},
            {"basicAssets", archiveEntry({{"baseDir", byClass(basicBase)}}, basic)},
            {"preloader", {{"local", localEntry([](const auto&) { return "app:/" + assets + preloader.folder; })}}},
            {"shell", inBasic(shell.folder)},
            {"lobby", inBasic(lobby.folder)},
            {"games", games}};
}

} // namespace korvana::bake
