/*
 * Keeps the player's unfinished scatter series and bonus games, and the values of the hourly and
 * mega bonus, in one small XML file. Everything goes through root(), which reads the file at the
 * first use and afterwards hands out the document in memory. The saving methods change that
 * document and then write it out whole with save(). What was never saved reads as zero, or as -1
 * where zero is a value of its own.
 */
#include "shell/host/game_state.h"

#include "core/vos/config_vo.h"

#include <fmt/core.h>
#include <pugixml.hpp>

#include <sstream>

namespace korvana::shell {
namespace {

constexpr auto fileName = core::ConfigVO::PLAYER_FILE;
// These names are part of the file's format. Under a changed name, values saved earlier would no
// longer be found and would read as their defaults.
constexpr auto scatters = "pendingScatter";
constexpr auto bonuses = "pendingBonus";
constexpr auto hourlyBonus = "hourlyBonus";
constexpr auto megaBonus = "megaBonus";

pugi::xml_node childOrNew(pugi::xml_node parent, const char* name) {
    return parent.child(name) ? parent.child(name) : parent.append_child(name);
}

// Writes the shortest text that reads back as the same double. Whole counts pass through here too,
// as a double holds any 32-bit integer exactly.
void put(pugi::xml_node parent, const char* name, double value) {
    childOrNew(parent, name).text() = fmt::format("{}", value).c_str();
}

} // namespace

LocalGameStateManagerService::LocalGameStateManagerService(mvc::Injector& injector)
    : file_(injector.get<GameStateFile>()), files_(injector.create<core::FileSystemService>()) {}

double LocalGameStateManagerService::loadTimeZoneDifference() {
    // A missing element yields a null node, whose text reads as 0. A value never saved and a saved
    // 0 look the same.
    return root().child("timeDiff").text().as_double();
}

double LocalGameStateManagerService::loadPrevCollectionDate() {
    return root().child("prevCollectDate").text().as_double();
}

bool LocalGameStateManagerService::canRestoreScatter(const std::string& gameName) {
    // For a pugixml node, empty() means that the handle is null, not that it lacks children. An
    // entry that exists therefore counts, whatever it holds.
    return !entry(scatters, gameName).empty();
}

void LocalGameStateManagerService::saveScatter(const core::ScatterVO& info, const std::string& gameName, double bet,
                                               unsigned lines) {
    // A series without pending spins is over, so its entry goes instead of being stored with 0. If
    // there was none, removing the null node does nothing.
    if (info.pendingSpins == 0) {
        root().child(scatters).remove_child(entry(scatters, gameName));
    } else {
        const pugi::xml_node series = replaceEntry(scatters, gameName);
        put(series, "pendingSpins", info.pendingSpins);
        put(series, "completedSpins", info.completedSpins);
        put(series, "winnings", info.winnings);
        put(series, "betAmount", bet);
        put(series, "activeLines", lines);
    }
    save();
}

// Gives zeros for a game without an entry. As saveScatter() stores no series with 0 pending spins,
// a count of 0 here means that nothing is to be resumed.
core::ScatterVO LocalGameStateManagerService::restoreScatter(const std::string& gameName) {
    const pugi::xml_node series = entry(scatters, gameName);
    return {.pendingSpins = series.child("pendingSpins").text().as_uint(),
            .completedSpins = series.child("completedSpins").text().as_uint(),
            .winnings = series.child("winnings").text().as_double()};
}

double LocalGameStateManagerService::restoreScatterBet(const std::string& gameName) {
    return entry(scatters, gameName).child("betAmount").text().as_double();
}

unsigned LocalGameStateManagerService::restoreScatterPaylines(const std::string& gameName) {
    return entry(scatters, gameName).child("activeLines").text().as_uint();
}

// A game has at most one pending bonus: an earlier one is replaced together with its bet.
void LocalGameStateManagerService::addBonusGame(const std::string& gameName, double multiplier, double bet) {
    const pugi::xml_node bonus = replaceEntry(bonuses, gameName);
    put(bonus, "multiplier", multiplier);
    put(bonus, "betAmount", bet);
    save();
}

bool LocalGameStateManagerService::canRestoreBonusGame(const std::string& gameName) {
    return !entry(bonuses, gameName).empty();
}

void LocalGameStateManagerService::removeBonusGame(const std::string& gameName) {
    // The removal succeeds only if there was an entry, so the file is not written for a game
    // without one.
    if (root().child(bonuses).remove_child(entry(bonuses, gameName)))
        save();
}

double LocalGameStateManagerService::restoreBonusMultiplier(const std::string& gameName) {
    return entry(bonuses, gameName).child("multiplier").text().as_double();
}

double LocalGameStateManagerService::restoreBonusGameBet(const std::string& gameName) {
    return entry(bonuses, gameName).child("betAmount").text().as_double();
}

int LocalGameStateManagerService::loadHourlyBonusCollectionCount() {
    return root().child(hourlyBonus).attribute("collected").as_int();
}

void LocalGameStateManagerService::saveHourlyBonusCollectionCount(int count) {
    saveAttribute(hourlyBonus, "collected", count);
}

double LocalGameStateManagerService::loadHourlyBonusCollectionTimeStamp() {
    return root().child(hourlyBonus).attribute("collectionTime").as_double();
}

void LocalGameStateManagerService::saveHourlyBonusCollectionTimeStamp(double timeStamp) {
    saveAttribute(hourlyBonus, "collectionTime", timeStamp);
}

int LocalGameStateManagerService::loadMegaBonusWheelRotationMagn() {
    // The default of -1 tells "never saved" from a saved 0, which the plain default would blur.
    // The start index below is read the same way.
    return root().child(megaBonus).attribute("wheelRotMagn").as_int(-1);
}

void LocalGameStateManagerService::saveMegaBonusWheelRotationMagn(int magnitude) {
    saveAttribute(megaBonus, "wheelRotMagn", magnitude);
}

int LocalGameStateManagerService::loadMegaBonusAmountsStartIndex() {
    return root().child(megaBonus).attribute("startIndex").as_int(-1);
}

void LocalGameStateManagerService::saveMegaBonusAmountsStartIndex(int index) {
    saveAttribute(megaBonus, "startIndex", index);
}

// Reads the file once; later calls use the document in memory and do not see changes made to the
// file from elsewhere. The top element is added if it is missing, so even a read may create it,
// though only in memory until the next save.
pugi::xml_node LocalGameStateManagerService::root() {
    if (!file_.gameState) {
        const auto document = std::make_shared<pugi::xml_document>();
        // A failed parse can leave part of a tree behind, so the document is emptied, and the
        // state starts anew as if there were no file.
        if (files_->isFileExistsWith(fileName) && !document->load_string(files_->loadWritableFile(fileName).c_str()))
            document->reset();
        file_.gameState = document;
    }
    return childOrNew(*file_.gameState, "gameState");
}

/// A game's name is digits, which cannot name an element, so it is an attribute.
pugi::xml_node LocalGameStateManagerService::entry(const char* list, const std::string& gameName) {
    // Never creates the list: if the list or the game is missing, the result is a null node, which
    // the callers read as defaults.
    return root().child(list).find_child_by_attribute("game", "name", gameName.c_str());
}

// Drops the old entry, so no value of it survives, and appends a new one that holds only the name.
// With 3 and 5 in the list, replacing 3 leaves 5, 3. The caller fills the entry and saves.
pugi::xml_node LocalGameStateManagerService::replaceEntry(const char* list, const std::string& gameName) {
    pugi::xml_node parent = childOrNew(root(), list);
    parent.remove_child(entry(list, gameName));
    pugi::xml_node fresh = parent.append_child("game");
    fresh.append_attribute("name") = gameName.c_str();
    return fresh;
}

void LocalGameStateManagerService::saveValue(const char* element, double value) {
    put(root(), element, value);
    save();
}

void LocalGameStateManagerService::saveAttribute(const char* element, const char* attribute, double value) {
    pugi::xml_node node = childOrNew(root(), element);
    // append_attribute() adds a second attribute of the same name rather than overwriting, and a
    // lookup finds the first, so without this removal the old value would keep being read.
    node.remove_attribute(attribute);
    node.append_attribute(attribute) = fmt::format("{}", value).c_str();
    save();
}

// Needs a loaded document, so the caller must have gone through root() first, as the methods above
// do by making their change. The whole file is rewritten for each change.
void LocalGameStateManagerService::save() {
    std::ostringstream text;
    file_.gameState->save(text, "  ");
    files_->saveWritableFileAsUTFBytes(fileName, text.str());
}

} // namespace korvana::shell
