/*
 * Translates between the JSON record of a player and PlayerDataVO. parsePlayerData and
 * buildDatabaseObject handle a whole record by calling the fetch and update methods, so each
 * member's path is spelled only in its own pair. Reads go through JsonField, while writes index
 * the JSON directly and so create what is not there yet. A member that is renamed must be changed
 * in both methods of its pair, or records already stored can no longer be read.
 */
#include "shell/account/record_parser.h"

#include "platform/base/numbers.h"
#include "platform/json/json_field.h"

#include <nlohmann/json.hpp>

namespace korvana::shell {

using Record = core::IDatabaseObjectParser::Record;

// The fbId is not filled in here; a caller that needs it asks fetchFbId. The collection count is
// read as a double, and toInt32 narrows it explicitly because braces reject an implicit narrowing.
core::PlayerDataVO BackendDbObjectParser::parsePlayerData(const Record& record) const {
    return {.balance = fetchBalance(record),
            .xp = fetchXp(record),
            .hourlyBonus = {toInt32(fetchHourlyBonusCollectionCount(record)), fetchHourlyBonusCollectionTime(record)},
            .megaBonus = {fetchMegaBonusStartIndex(record), fetchMegaBonusWheelRotationMagn(record)}};
}

// Starts from an empty record, which the first update turns into a JSON object. The result holds
// only the members written here, so it stands for a whole record and not for a change to one.
Record BackendDbObjectParser::buildDatabaseObject(const core::PlayerDataVO& playerData) const {
    Record record;
    updateBalance(record, playerData.balance);
    updateXp(record, playerData.xp);
    updateHourlyBonusCollectionCount(record, playerData.hourlyBonus.collected);
    updateHourlyBonusCollectionTime(record, playerData.hourlyBonus.collectionTime);
    updateMegaBonusStartIndex(record, playerData.megaBonus.startIndex);
    updateMegaBonusWheelRotationMagn(record, playerData.megaBonus.wheelRotationMagn);
    updateFbId(record, playerData.fbId);
    return record;
}

std::string BackendDbObjectParser::fetchFbId(const Record& record) const {
    // Goes through JsonField because the plain const operator[] of nlohmann::json has undefined
    // behaviour when the key is missing.
    return JsonField(record)["fbId"].text();
}

Record& BackendDbObjectParser::updateFbId(Record& record, const std::string& fbId) const {
    record["fbId"] = fbId;
    return record;
}

double BackendDbObjectParser::fetchHourlyBonusCollectionCount(const Record& record) const {
    return JsonField(record)["hourlyBonus"]["collected"].number();
}

Record& BackendDbObjectParser::updateHourlyBonusCollectionCount(Record& record, double count) const {
    // Indexing creates the hourlyBonus object when it is missing and keeps its other members: a
    // collectionTime set before survives a new count.
    record["hourlyBonus"]["collected"] = count;
    return record;
}

double BackendDbObjectParser::fetchHourlyBonusCollectionTime(const Record& record) const {
    return JsonField(record)["hourlyBonus"]["collectionTime"].number();
}

Record& BackendDbObjectParser::updateHourlyBonusCollectionTime(Record& record, double timeStamp) const {
    record["hourlyBonus"]["collectionTime"] = timeStamp;
    return record;
}

double BackendDbObjectParser::fetchBalance(const Record& record) const {
    return JsonField(record)["balance"].number();
}

Record& BackendDbObjectParser::updateBalance(Record& record, double balance) const {
    record["balance"] = balance;
    return record;
}

double BackendDbObjectParser::fetchXp(const Record& record) const {
    return JsonField(record)["xp"].number();
}

Record& BackendDbObjectParser::updateXp(Record& record, double xp) const {
    record["xp"] = xp;
    return record;
}

int BackendDbObjectParser::fetchMegaBonusStartIndex(const Record& record) const {
    return JsonField(record)["megaBonus"]["startIndex"].integer();
}

Record& BackendDbObjectParser::updateMegaBonusStartIndex(Record& record, int index) const {
    // As with the hourly bonus, only this one member of the nested object changes, so the two
    // megaBonus updates may come in either order.
    record["megaBonus"]["startIndex"] = index;
    return record;
}

int BackendDbObjectParser::fetchMegaBonusWheelRotationMagn(const Record& record) const {
    return JsonField(record)["megaBonus"]["wheelRotationMagn"].integer();
}

Record& BackendDbObjectParser::updateMegaBonusWheelRotationMagn(Record& record, int magnitude) const {
    record["megaBonus"]["wheelRotationMagn"] = magnitude;
    return record;
}

} // namespace korvana::shell
