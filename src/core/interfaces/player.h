#pragma once

#include "core/vos/player_data_vo.h"
#include "platform/base/owner.h"

#include <nlohmann/json_fwd.hpp>

#include <functional>
#include <string>

namespace korvana::core {

/// The player's state in memory. An "init" stores without a check or an announcement; a "refresh" takes the backend's
/// value where it differs. Modules read it, and change it through `IPlayerDataService`.
class IPlayerCacheModel {
public:
    virtual ~IPlayerCacheModel() = default;

    /// The coins shown to the player. Every change is announced.
    virtual double balance() const = 0;
    virtual void setBalance(double balance) = 0;
    /// Coins taken for bets and not yet settled with the backend.
    virtual double deductedAmount() const = 0;
    virtual void setDeductedAmount(double amount) = 0;
    virtual void addToBalance(double value) = 0;
    virtual void deductFromBalance(double value) = 0;
    /// Takes the backend's balance, less what is still deducted.
    virtual void refreshBalance(double balance) = 0;

    virtual void initXP(double xp) = 0;
    virtual double experience() const = 0;
    virtual void addToExperience(double value) = 0;
    virtual void refreshExperience(double xp) = 0;

    virtual int level() const = 0;
    virtual void setLevel(int level) = 0;
    virtual int nextLevel() const = 0;
    virtual void levelUp() = 0;

    virtual void initBonusCollectionCount(int count) = 0;
    virtual int bonusCollectionCount() const = 0;
    virtual void setBonusCollectionCount(int count) = 0;
    virtual void refreshHourlyBonusCollectionCount(int collected) = 0;

    virtual void initBonusLastCollectionTimeStamp(double timeStamp) = 0;
    /// UTC seconds.
    virtual double bonusCollectionTimeStamp() const = 0;
    virtual void setBonusCollectionTimeStamp(double timeStamp) = 0;
    virtual void refreshHourlyBonusCollectionTime(double collectionTime) = 0;

    virtual void initMegaBonusAmountsStartIndex(int index) = 0;
    /// Where in the wheel's amounts its order starts; -1 when no wheel is drawn.
    virtual int megaBonusAmountsStartIndex() const = 0;
    virtual void setMegaBonusAmountsStartIndex(int index) = 0;
    virtual void refreshMegaBonusStartIndex(int startIndex) = 0;

    virtual void initMegaBonusWheelRotationMagnitude(double magnitude) = 0;
    /// In segments of the wheel; -1 when no wheel is drawn.
    virtual double megaBonusWheelRotationMagnitude() const = 0;
    virtual void setMegaBonusWheelRotationMagnitude(double magnitude) = 0;
    virtual void refreshMegaBonusWheelRotationMagn(double magnitude) = 0;

    virtual void resetMegaBonusModel() = 0;
};

/// The only way to the player's backend record. A change reaches the cache at once and the record later. A request that
/// fails is reported as a network error, and its callback is not called.
class IPlayerDataService {
public:
    virtual ~IPlayerDataService() = default;

    virtual void connectAsUser(const Owner& owner, const std::string& userId,
                               std::function<void(bool connected)> callback) = 0;
    virtual void createNewPlayer(const Owner& owner, const std::string& playerId,
                                 const nlohmann::json& initialPlayerData,
                                 std::function<void(const std::string& key)> callback) = 0;
    virtual void loadPlayerData(const Owner& owner, const std::string& playerId,
                                std::function<void(const PlayerDataVO&)> callback) = 0;
    /// Loads the record again and refreshes the cache. The callback may be empty.
    virtual void syncPlayerState(const Owner& owner, std::function<void()> callback) = 0;
    /// Links the device's record to a social-network account.
    virtual void updateFbIdFor(const std::string& devicePlayerId, const std::string& fbId) = 0;

    virtual void incrementBonusCollectionCount(int count) = 0;
    virtual void saveBonusCollectionTimeStamp(double timeStamp) = 0;
    virtual void levelUp() = 0;

    /// Credits coins, in the cache and, as a save of its own, in the record.
    virtual void addToBalance(double amount) = 0;
    /// Takes a stake: from the cache and, as a save of its own, from the record at once, so nothing stays deducted.
    virtual void deductFromBalance(double amount) = 0;
    virtual void addToExperience(double increment) = 0;
    /// The start of a spin: its total bet taken as its stake when it is paid, and added to the experience, as one save.
    /// False when the device cannot keep the stake: nothing is taken, and the player is asked to make it possible.
    virtual bool startSpin(double totalBet, bool paid) = 0;
    virtual void initXP(double xp) = 0;

    virtual void saveMegaBonusAmountsStartIndex(int index) = 0;
    virtual void saveMegaBonusWheelRotationMagnitude(int magnitude) = 0;
    virtual void resetMegaBonusData() = 0;
};

/// Reads and writes the members of a backend player record. An "update" changes the given record and returns it.
class IDatabaseObjectParser {
public:
    using Record = nlohmann::json;

    virtual ~IDatabaseObjectParser() = default;

    virtual PlayerDataVO parsePlayerData(const Record& record) const = 0;
    virtual Record buildDatabaseObject(const PlayerDataVO& playerData) const = 0;

    virtual std::string fetchFbId(const Record& record) const = 0;
    virtual Record& updateFbId(Record& record, const std::string& fbId) const = 0;
    virtual double fetchHourlyBonusCollectionCount(const Record& record) const = 0;
    virtual Record& updateHourlyBonusCollectionCount(Record& record, double count) const = 0;
    virtual double fetchHourlyBonusCollectionTime(const Record& record) const = 0;
    virtual Record& updateHourlyBonusCollectionTime(Record& record, double timeStamp) const = 0;
    virtual double fetchBalance(const Record& record) const = 0;
    virtual Record& updateBalance(Record& record, double balance) const = 0;
    virtual double fetchXp(const Record& record) const = 0;
    virtual Record& updateXp(Record& record, double xp) const = 0;
    virtual int fetchMegaBonusStartIndex(const Record& record) const = 0;
    virtual Record& updateMegaBonusStartIndex(Record& record, int index) const = 0;
    virtual int fetchMegaBonusWheelRotationMagn(const Record& record) const = 0;
    virtual Record& updateMegaBonusWheelRotationMagn(Record& record, int magnitude) const = 0;
};

} // namespace korvana::core
