/*
 * Declares the translator between player records and PlayerDataVO, which keeps no state of its
 * own, so one instance can serve any number of records. The two methods for whole records are
 * built from the fetch and update pairs, which also serve callers that need a single member.
 */
#pragma once

#include "core/interfaces/player.h"

namespace korvana::shell {

/// The only code of the game that knows the names of a record's members. Reading one that is missing throws.
class BackendDbObjectParser : public core::IDatabaseObjectParser {
public:
    core::PlayerDataVO parsePlayerData(const Record& record) const override;
    Record buildDatabaseObject(const core::PlayerDataVO& playerData) const override;

    std::string fetchFbId(const Record& record) const override;
    // Like the other update methods, changes the record it is given and returns that same record,
    // so the reference lives no longer than the argument.
    Record& updateFbId(Record& record, const std::string& fbId) const override;
    // A double, although parsePlayerData narrows it to an int.
    double fetchHourlyBonusCollectionCount(const Record& record) const override;
    Record& updateHourlyBonusCollectionCount(Record& record, double count) const override;
    double fetchHourlyBonusCollectionTime(const Record& record) const override;
    Record& updateHourlyBonusCollectionTime(Record& record, double timeStamp) const override;
    double fetchBalance(const Record& record) const override;
    Record& updateBalance(Record& record, double balance) const override;
    double fetchXp(const Record& record) const override;
    Record& updateXp(Record& record, double xp) const override;
    int fetchMegaBonusStartIndex(const Record& record) const override;
    Record& updateMegaBonusStartIndex(Record& record, int index) const override;
    int fetchMegaBonusWheelRotationMagn(const Record& record) const override;
    Record& updateMegaBonusWheelRotationMagn(Record& record, int magnitude) const override;
};

} // namespace korvana::shell
