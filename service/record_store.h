#pragma once

#include "service/database.h"

#include <array>
#include <chrono>
#include <cstdint>
#include <string_view>
#include <thread>

namespace korvana::service {

/// One of a record's numbers.
struct Member {
    /// The object of the record that holds it; empty for the record itself.
    std::string_view group;
    /// Its name there, and its column's.
    std::string_view name;
    bool whole;
    /// Its value in the template record of a new database.
    double initial;
};

inline constexpr std::array<Member, 6> members{{
    {"", "balance", false, 10'000},
    {"", "xp", false, 0},
    {"hourlyBonus", "collected", true, 0},
    {"hourlyBonus", "collectionTime", false, 0},
    {"megaBonus", "startIndex", true, -1},
    {"megaBonus", "wheelRotationMagn", true, -1},
}};

inline constexpr std::string_view templateKey = "kv0000000000";

/// A value for some of `members`, in their order.
using SomeMembers = std::array<std::optional<double>, members.size()>;

struct Record {
    std::array<double, members.size()> numbers{};
    std::string fbId;
};

/// Who asks, and what they have shown. Either proof makes them the record's owner.
struct Caller {
    std::string playerId;
    std::optional<std::string> secretHash;
    /// Whose sign-in token has been verified.
    std::optional<std::string> socialId;
};

/// Coins that have been paid for, and the store's name for that payment.
struct PurchaseCredit {
    std::string token;
    double coins = 0;
};

/// Where a save stands among those that a device keeps until they are answered.
struct DevicePlace {
    /// The device's store of saves, 32 lowercase hexadecimal digits; a store made anew is a new device.
    std::string device;
    /// Positive and below 2^53, and higher for each save that the store keeps, whichever player's it is.
    std::int64_t sequence = 0;
};

/// One save. Increments are added by the database, so devices that play one record do not erase each other's.
struct Change {
    /// Drawn by the client, so that a save that arrives twice within the time that write ids are kept is applied
    /// once.
    std::string writeId;
    SomeMembers set;
    SomeMembers add;
    std::optional<PurchaseCredit> purchase;
    /// Given by devices that number their saves, and send a player's saves one at a time, each once the one before is
    /// answered. Such a save is applied once however late it comes again, and one whose number is not above those
    /// applied is refused, not taken for one of them.
    std::optional<DevicePlace> place;
};

/// How long a write's id is kept. A save that comes again later counts again, unless it comes under its device's
/// place as it was applied.
inline constexpr std::chrono::hours keptWriteIds{48};

/// The player records, and the rules of who may do what to them. It keeps nothing but what is in the database, so any
/// number of these can share one, as long as they are of one version: the first makes or upgrades the tables, and a
/// database of a later version is refused. What is not allowed throws a Refusal and changes nothing. A thread of its
/// own forgets the write ids that are older than it keeps them, at the start and every hour after.
class RecordStore {
public:
    /// Makes the tables and the template record where they are missing, and upgrades those of earlier versions. Throws
    /// std::runtime_error for tables of a later version.
    explicit RecordStore(Database& database, std::chrono::seconds keepWrites = keptWriteIds);
    ~RecordStore();

    std::optional<Record> find(const std::string& key);
    std::optional<std::string> findKeyByFbId(const std::string& fbId);
    /// Of the records that a secret proves, the first of `named` that it proves, and else the one it proved last: by
    /// authenticate(), which a device's session begins with, by the making of the record, or by a save, to the minute.
    /// A device that has lost the names of its players finds them again by its secret alone.
    std::optional<std::string> findKeyProvedBy(const std::string& secretHash,
                                               const std::array<std::optional<std::string>, 2>& named);

    /// Passes the record's owner, and anyone when there is no such record. A secret that comes together with the
    /// owner's social sign-in is a proof for the record from then on.
    void authenticate(const Caller& caller);

    /// Makes the caller's record; members that are not given are the template's. It belongs to the caller's social
    /// account and to the caller's secret, whichever have been shown.
    Record create(const Caller& caller, const SomeMembers& given);

    Record load(const Caller& caller);
    Record loadOrCreate(const Caller& caller);

    /// Gives the record as it stands afterwards. A write whose id the record has seen changes nothing, and is refused
    /// when it brings another change than the one that took the id. A numbered write under a device name that another
    /// proof first used for the record is refused. One whose sequence is above the highest that its device has had
    /// applied is applied, and sets the highest and its write id; one at the highest under that write id changes
    /// nothing, for as long as the record is kept, and so does any not above a highest that a version before the write
    /// ids kept, until the next applied save gives it one; any other is refused with the highest. A purchase's coins
    /// are added only the first time its token is seen. A change that would take a number of the record to 2^53 or
    /// beyond, where it could no longer count single units, is refused whole.
    Record save(const Caller& caller, const Change& change);

    /// Takes the record as a save left it; nothing when the rest is save()'s; or else what save() would have thrown.
    using Saved = std::function<void(std::exception_ptr failure, std::optional<Record> record)>;

    /// Begins a save with no thread waiting for the database, where it is one statement that the database can take
    /// so: `done` is called on `executor`, which runs one handler at a time. It is given nothing when the save must be
    /// taken on by save(): one that was not applied, which save() tells a repeat from a refusal. Gives false, having
    /// done nothing, when save() must have it from the start.
    bool saveWithoutWaiting(const Caller& caller, const Change& change, const boost::asio::any_io_executor& executor,
                            Saved done);

    /// Gives the record that the caller's secret proves to the caller's social account. Neither may be linked yet.
    void link(const Caller& caller);

    /// Forgets the ids of writes made longer ago than they are kept, a batch at a time, until there are none or `stop`
    /// asks for an end.
    void forgetOldWrites(const std::stop_token& stop = {});

private:
    static constexpr std::chrono::hours pruneEvery{1};

    Database& database_;
    std::chrono::seconds keepWrites_;
    /// Last, so that it has stopped before the rest goes.
    std::jthread pruner_;
};

} // namespace korvana::service
