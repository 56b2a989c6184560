#include "service/record_store.h"

#include "service/arrival.h"
#include "service/refusal.h"
#include "service/secrets.h"

#include <fmt/format.h>

#include <array>
#include <bit>
#include <condition_variable>
#include <mutex>
#include <unordered_map>

namespace korvana::service {
namespace {

/// Writes `pattern` once for each member, with commas between. {first} and {second} are the member's parameters in
/// two runs of parameters that begin at `parameter`.
std::string forEachMember(std::string_view pattern, std::size_t parameter = 0) {
    std::vector<std::string> pieces;
    for (const Member& member : members) {
        pieces.push_back(fmt::format(fmt::runtime(pattern), fmt::arg("column", fmt::format("\"{}\"", member.name)),
                                     fmt::arg("type", member.whole ? "BIGINT" : "DOUBLE PRECISION"),
                                     fmt::arg("initial", member.initial), fmt::arg("first", parameter),
                                     fmt::arg("second", parameter + members.size())));
        ++parameter;
    }
    return fmt::to_string(fmt::join(pieces, ", "));
}

/// Every number of a record is held to the unit below this, and none is kept that reaches it.
constexpr std::string_view exactBelow = "9007199254740992";

/// `value`, or null where the record could not hold it to the unit: its column, which needs a value, then refuses the
/// change whole.
std::string heldExactly(std::string_view value, std::string_view unchangedWhen) {
    return fmt::format("CASE WHEN ABS({0}) < {1} OR {2} THEN {0} END", value, exactBelow, unchangedWhen);
}

/// How far behind its saves a proof's time may fall. The time ranks the records that one device played, each in
/// sessions of its own, and a session begins with a sign-in that sets it at once; so a device that goes on saving
/// rewrites it about once a minute, and not with every save.
constexpr int provedWithinSeconds = 60;

/// Which members a change sets, and which it adds to: two bits for each member, in their order.
using Shape = unsigned;

bool sets(Shape shape, std::size_t member) {
    return (shape >> (2 * member) & 1) != 0;
}

bool addsTo(Shape shape, std::size_t member) {
    return (shape >> (2 * member) & 2) != 0;
}

/// How many values a change of `shape` comes with: one for each member that it sets and one for each that it adds to.
std::size_t valuesOf(Shape shape) {
    return static_cast<std::size_t>(std::popcount(shape));
}

Shape shapeOf(const Change& change) {
    Shape shape = 0;
    for (std::size_t index = 0; index < members.size(); ++index)
        shape |= (change.set[index] ? 1U : 0U) << (2 * index) | (change.add[index] ? 2U : 0U) << (2 * index);
    return shape;
}

/// Every statement, in words that SQLite and PostgreSQL both understand, but for those of `changeOnce`, which change
/// tables in their WITH as only PostgreSQL can. Values only ever come in as parameters.
struct Statements {
    static constexpr int forgetAtOnce = 10'000;

    std::string numbers = forEachMember("{column}");
    std::string record = numbers + R"(, "fbId")";
    std::string linked = fmt::format(R"("fbId" <> '' AND "key" <> '{}')", templateKey);

    /// $1 is the key, $2 the hash of a secret and $3 a social id; a proof that is null matches nothing.
    std::string owned = R"("key" = $1 AND ("fbId" = $3
        OR EXISTS (SELECT 1 FROM "DeviceProofs" WHERE "player" = $1 AND "secretHash" = $2)))";

    /// Which layout of the tables this version keeps, in "SchemaVersion". A database without one is of the versions
    /// before it; that and one of an earlier version are upgraded once, and one of a later version is refused.
    /// Versions that keep write ids or devices' sequences in different places, or not at all, must never share a
    /// database, or a save retried through the other would count twice.
    static constexpr int schemaVersion = 6;

    std::string makeVersionTable = R"(CREATE TABLE IF NOT EXISTS "SchemaVersion" ("version" BIGINT NOT NULL))";
    std::string readVersion = R"(SELECT "version" FROM "SchemaVersion")";

    /// The tables as the versions before "SchemaVersion" made them, where they are missing. "Writes" has no reference
    /// to the record: taking an id finds the record first, and the ids of a record that goes are forgotten with the
    /// others.
    std::string unversioned = fmt::format(R"(
        CREATE TABLE IF NOT EXISTS "PlayerObjects" (
            "key" TEXT PRIMARY KEY, {0}, "fbId" TEXT NOT NULL DEFAULT '', "recentWrites" TEXT NOT NULL DEFAULT '');
        CREATE UNIQUE INDEX IF NOT EXISTS "ByFbId" ON "PlayerObjects" ("fbId") WHERE {1};
        CREATE TABLE IF NOT EXISTS "DeviceProofs" (
            "player" TEXT NOT NULL REFERENCES "PlayerObjects" ON DELETE CASCADE, "secretHash" TEXT NOT NULL,
            PRIMARY KEY ("player", "secretHash"));
        CREATE TABLE IF NOT EXISTS "Purchases" (
            "token" TEXT PRIMARY KEY, "player" TEXT NOT NULL, "coins" DOUBLE PRECISION NOT NULL);
        CREATE TABLE IF NOT EXISTS "Writes" (
            "player" TEXT NOT NULL, "writeId" TEXT NOT NULL,
            "time" DOUBLE PRECISION NOT NULL, "token" TEXT NOT NULL, PRIMARY KEY ("player", "writeId"));
        CREATE INDEX IF NOT EXISTS "WritesByTime" ON "Writes" ("time");)",
                                          forEachMember("{column} {type} NOT NULL"), linked);

    /// From there to version 3. The first versions kept a record's last eight write ids in "recentWrites", 16
    /// characters and a space each: they move to "Writes" as if written at {0}, and the column goes, so that a version
    /// that still reads it fails instead of counting a write again. "token" was never written. A change's digest tells
    /// a write that comes again from another that reuses its id; the ids taken before have none.
    std::string upgradeToVersion3 = R"(
        WITH RECURSIVE "places" ("place") AS (SELECT 0 UNION ALL SELECT "place" + 1 FROM "places" WHERE "place" < 7)
        INSERT INTO "Writes" SELECT "key", substr("recentWrites", 1 + 17 * "place", 16), {0}, ''
        FROM "PlayerObjects", "places" WHERE length(substr("recentWrites", 1 + 17 * "place", 16)) = 16
        ON CONFLICT DO NOTHING;
        ALTER TABLE "PlayerObjects" DROP COLUMN "recentWrites";
        ALTER TABLE "Writes" DROP COLUMN "token";
        ALTER TABLE "Writes" ADD COLUMN "digest" TEXT NOT NULL DEFAULT '';
        INSERT INTO "SchemaVersion" VALUES (3);)";

    /// From version 3 to 4: each proof keeps when its secret last proved its record, which is taken to be the record's
    /// last write where that is kept, and the proofs of a secret are found by an index.
    std::string upgradeToVersion4 = R"(
        ALTER TABLE "DeviceProofs" ADD COLUMN "proved" DOUBLE PRECISION NOT NULL DEFAULT 0;
        UPDATE "DeviceProofs" SET "proved" =
            COALESCE((SELECT MAX("time") FROM "Writes" WHERE "Writes"."player" = "DeviceProofs"."player"), 0);
        CREATE INDEX "ProofsBySecret" ON "DeviceProofs" ("secretHash");
        UPDATE "SchemaVersion" SET "version" = 4;)";

    /// From version 4 to 5: the highest sequence applied of each device's saves to each record. It is kept for as long
    /// as the record, as a device may keep a save for any time before its answer comes. No reference to the record,
    /// as in "Writes": a sequence is advanced only for a record that the statement has found.
    std::string upgradeToVersion5 = R"(
        CREATE TABLE "DeviceSequences" (
            "player" TEXT NOT NULL, "device" TEXT NOT NULL, "sequence" BIGINT NOT NULL,
            PRIMARY KEY ("player", "device"));
        UPDATE "SchemaVersion" SET "version" = 5;)";

    /// From version 5 to 6: beside each highest sequence, the write id of the save that set it, which tells that save
    /// coming again from a device whose numbers went back; and the proof that first used the device's name for the
    /// record, so that no other proof can take its numbers. Rows kept before have neither until their next save.
    std::string upgradeToVersion6 = R"(
        ALTER TABLE "DeviceSequences" ADD COLUMN "writeId" TEXT;
        ALTER TABLE "DeviceSequences" ADD COLUMN "proof" TEXT;
        UPDATE "SchemaVersion" SET "version" = 6;)";

    std::string addTemplate =
        fmt::format(R"(INSERT INTO "PlayerObjects" ("key", {}) VALUES ('{}', {}) ON CONFLICT DO NOTHING)", numbers,
                    templateKey, forEachMember("{initial}"));

    std::string find = fmt::format(R"(SELECT {} FROM "PlayerObjects" WHERE "key" = $1)", record);
    std::string findByFbId = fmt::format(R"(SELECT "key" FROM "PlayerObjects" WHERE "fbId" = $1 AND {})", linked);
    std::string load = fmt::format(R"(SELECT {} FROM "PlayerObjects" WHERE {})", record, owned);
    /// $1 is the hash of a secret, $2 and $3 the keys that are named. Of records that the secret proved at the same
    /// time, as those whose proofs were upgraded without a write, the one with more experience was played more.
    std::string findProvedBy = fmt::format(R"(
        SELECT "player" FROM "DeviceProofs" JOIN "PlayerObjects" ON "key" = "player"
        WHERE "secretHash" = $1 AND "player" <> '{}'
        ORDER BY CASE "player" WHEN $2 THEN 2 WHEN $3 THEN 1 ELSE 0 END DESC, "proved" DESC, "xp" DESC, "player"
        LIMIT 1)",
                                           templateKey);

    std::string create = fmt::format(R"(
        INSERT INTO "PlayerObjects" ("key", "fbId", {}) SELECT $1, $2, {} FROM "PlayerObjects" WHERE "key" = '{}'
        ON CONFLICT DO NOTHING RETURNING {})",
                                     numbers, forEachMember("COALESCE(${first}, {column})", 3), templateKey, record);

    /// A proof of the caller's, as `owned` but for a statement that reads the proof once, as "proof".
    std::string ownedByProof = R"("key" = $1 AND ("fbId" = $3 OR EXISTS (SELECT 1 FROM "proof")))";

    /// Changes the caller's record where `where` holds, with the values of a change of `shape` from $4 on. A member
    /// that is added to must come out within what the record holds exactly, and one that is only set always does; a
    /// member that the change leaves is not named, so that the server works out nothing for it.
    static std::string update(Shape shape, std::string_view where) {
        std::vector<std::string> assignments;
        std::size_t parameter = 4;
        for (std::size_t index = 0; index < members.size(); ++index) {
            const std::string column = fmt::format("\"{}\"", members[index].name);
            const bool set = sets(shape, index);
            const std::string from = set ? fmt::format("COALESCE(${}, {})", parameter++, column) : column;
            if (addsTo(shape, index)) {
                const std::string increment = fmt::format("${}", parameter++);
                assignments.push_back(
                    fmt::format("{} = {}", column, heldExactly(from + " + " + increment, increment + " = 0")));
            } else if (set) {
                assignments.push_back(fmt::format("{} = {}", column, from));
            }
        }
        // A change of nothing still gives the record.
        if (assignments.empty())
            assignments.push_back(fmt::format(R"("{0}" = "{0}")", members.front().name));
        return fmt::format(R"(UPDATE "PlayerObjects" SET {} WHERE {})", fmt::join(assignments, ", "), where);
    }
    /// The same, giving the record as it is then.
    std::string change(Shape shape) const { return fmt::format("{} RETURNING {}", update(shape, owned), record); }
    /// Takes the write's id $4 at the time $5, with the change's digest $6, for the caller's record. An id taken
    /// before fails on the key.
    std::string takeWrite = fmt::format(R"(
        INSERT INTO "Writes" ("player", "writeId", "time", "digest")
        SELECT $1, $4, CAST($5 AS DOUBLE PRECISION), $6 FROM "PlayerObjects" WHERE {})",
                                        owned);
    /// A change that gives the record as "changed", after the queries `before`, and its id taken in the same
    /// statement, with the write's id, time and digest at ${first} on: the id is taken for the record that was just
    /// changed, or fails on the key and so undoes the change. It gives the record with the time of the caller's
    /// proof after it, read as "proof", which the statement reads once.
    static std::string once(std::string_view before, std::string_view changed, std::size_t first) {
        return fmt::format(R"(
        WITH "proof" AS (SELECT "proved" FROM "DeviceProofs" WHERE "player" = $1 AND "secretHash" = $2),
        {0}"changed" AS ({1}), "taken" AS (
            INSERT INTO "Writes" ("player", "writeId", "time", "digest")
            SELECT $1, ${2}, CAST(${3} AS DOUBLE PRECISION), ${4} FROM "changed")
        SELECT "changed".*, (SELECT "proved" FROM "proof") FROM "changed")",
                           before, changed, first, first + 1, first + 2);
    }
    /// Advances the highest sequence of the device ${device} for the caller's record, where `where` finds it, to the
    /// sequence that follows it in the parameters, with the write id and the caller's proof that follow that, and
    /// gives a row, only where it is higher and the name is the caller's proof's or nobody's yet.
    static std::string advanceFrom(std::size_t device, std::size_t writeId, std::string_view where) {
        return fmt::format(R"(
            INSERT INTO "DeviceSequences" ("player", "device", "sequence", "writeId", "proof")
            SELECT $1, ${0}, CAST(${1} AS BIGINT), ${2}, ${3} FROM "PlayerObjects" WHERE {4}
            ON CONFLICT ("player", "device") DO UPDATE
            SET "sequence" = excluded."sequence", "writeId" = excluded."writeId", "proof" = excluded."proof"
            WHERE "DeviceSequences"."sequence" < excluded."sequence"
            AND COALESCE("DeviceSequences"."proof", excluded."proof") = excluded."proof" RETURNING "sequence")",
                           device, device + 1, writeId, device + 2, where);
    }
    /// With the device $4, the sequence $5, the proof $6 and the write id $7.
    std::string advance = advanceFrom(4, 7, owned);
    /// As advanceFrom(), for a device that has had a save of the record applied before, and else gives no row. It
    /// writes only the row's new version: the upsert also locks the row first, and logs the lock, where a save's
    /// time goes mostly in waiting for its log to reach the disk.
    static std::string advanceKnownFrom(std::size_t device, std::size_t writeId, std::string_view where) {
        return fmt::format(R"(
            UPDATE "DeviceSequences" SET "sequence" = CAST(${1} AS BIGINT), "writeId" = ${2}, "proof" = ${3}
            WHERE "player" = $1 AND "device" = ${0} AND "sequence" < CAST(${1} AS BIGINT)
            AND COALESCE("proof", ${3}) = ${3} AND EXISTS (SELECT 1 FROM "PlayerObjects" WHERE {4})
            RETURNING "sequence")",
                           device, device + 1, writeId, device + 2, where);
    }

    /// How a save is made in one statement: with no place, in its device's order, or in the order of a device that
    /// has had a save of the record applied before.
    enum class Kind { change, once, onceInOrder, onceInKnownOrder };

    /// The change of a save of `shape` as one statement, with the write's id, time and digest after the values of the
    /// change, and in order, the device, the sequence and the proof after those: the change is then made only where
    /// the sequence was advanced, which has found the record to be the caller's.
    std::string changeOnce(Shape shape, Kind kind) const {
        const std::size_t first = 4 + valuesOf(shape);
        if (kind == Kind::once)
            return once("", fmt::format("{} RETURNING {}", update(shape, ownedByProof), record), first);
        const auto advanced = kind == Kind::onceInOrder ? advanceFrom : advanceKnownFrom;
        return once(fmt::format(R"("advanced" AS ({}), )", advanced(first + 3, first, ownedByProof)),
                    fmt::format(R"({} AND EXISTS (SELECT 1 FROM "advanced") RETURNING {})",
                                update(shape, R"("key" = $1)"), record),
                    first);
    }

    /// How many shapes of change have statements of their own. A connection keeps each statement that it prepares,
    /// and its server a plan of it, so changes of every shape, as a hostile caller could send, would have thousands
    /// of them made on every connection. A change of any other shape is made as one that sets and adds to every
    /// member.
    static constexpr std::size_t shapesOfTheirOwn = 32;
    static constexpr Shape everyMember = (1U << (2 * members.size())) - 1;

    /// A shape that a change is made as, and its statement.
    struct Made {
        Shape shape;
        const std::string& sql;
    };

    /// The shape that a change of `shape` is made as, and its statement of `kind`, made on its first use and kept for
    /// as long as the process: each connection prepares it once.
    Made forChange(Shape shape, Kind kind) const {
        const std::lock_guard lock(madeMutex);
        const std::size_t ofTheirOwn = made.size() - made.count(everyMember);
        if (shape != everyMember && !made.contains(shape) && ofTheirOwn == shapesOfTheirOwn)
            shape = everyMember;
        std::string& text = made[shape][static_cast<std::size_t>(kind)];
        if (text.empty())
            text = kind == Kind::change ? change(shape) : changeOnce(shape, kind);
        return {shape, text};
    }
    mutable std::mutex madeMutex;
    /// The statements of each shape made, by kind. Its nodes stay where they are, as the connections keep the texts.
    mutable std::unordered_map<Shape, std::array<std::string, 4>> made;

    /// What decides a save that was not applied, read at one moment: the caller's record, the digest of the change
    /// that took the write id $4, and the highest sequence of the device $5 with its write id and proof.
    std::string standing = fmt::format(R"(
        SELECT {}, (SELECT "digest" FROM "Writes" WHERE "player" = $1 AND "writeId" = $4),
            (SELECT "sequence" FROM "DeviceSequences" WHERE "player" = $1 AND "device" = $5),
            (SELECT "writeId" FROM "DeviceSequences" WHERE "player" = $1 AND "device" = $5),
            (SELECT "proof" FROM "DeviceSequences" WHERE "player" = $1 AND "device" = $5)
        FROM "PlayerObjects" WHERE {})",
                                       record, owned);
    std::string beginChange = R"(SAVEPOINT "change")";
    std::string undoChange = R"(ROLLBACK TO SAVEPOINT "change")";
    /// Some of the ids taken before $1, few enough to go well within the wait for a statement; gives a row while
    /// there were any.
    std::string forgetWrites = fmt::format(R"(
        DELETE FROM "Writes" WHERE ("player", "writeId") IN (
            SELECT "player", "writeId" FROM "Writes" WHERE "time" < $1 ORDER BY "time" LIMIT {})
        RETURNING "time")",
                                           forgetAtOnce);

    std::string link = fmt::format(R"(
        UPDATE "PlayerObjects" SET "fbId" = $2 WHERE "key" = $1 AND "fbId" = ''
        AND NOT EXISTS (SELECT 1 FROM "PlayerObjects" WHERE "fbId" = $2 AND {}) RETURNING "key")",
                                   linked);

    /// $1 is the key, $2 the hash of a secret and $3 the time at which it proves the record.
    std::string addProof = R"(INSERT INTO "DeviceProofs" ("player", "secretHash", "proved")
        VALUES ($1, $2, CAST($3 AS DOUBLE PRECISION))
        ON CONFLICT ("player", "secretHash") DO UPDATE SET "proved" = "excluded"."proved")";
    /// Only a time before $4 is brought up to date.
    std::string proved = R"(UPDATE "DeviceProofs" SET "proved" = CAST($3 AS DOUBLE PRECISION)
        WHERE "player" = $1 AND "secretHash" = $2 AND "proved" < CAST($4 AS DOUBLE PRECISION))";
    std::string addPurchase = R"(INSERT INTO "Purchases" VALUES ($1, $2, $3) ON CONFLICT DO NOTHING RETURNING "token")";
    std::string addCoins = fmt::format(R"(UPDATE "PlayerObjects" SET "balance" = {} WHERE "key" = $1)",
                                       heldExactly(R"("balance" + $2)", "FALSE"));
};

const Statements& sql() {
    static const Statements statements;
    return statements;
}

template <class T>
SqlValue orNull(const std::optional<T>& value) {
    return value ? SqlValue(*value) : SqlValue();
}

SqlRow proofsOf(const Caller& caller) {
    return {caller.playerId, orNull(caller.secretHash), orNull(caller.socialId)};
}

/// From a row that begins with the record.
Record toRecord(const SqlRow& row) {
    Record record{.fbId = std::get<std::string>(row[members.size()])};
    for (std::size_t index = 0; index < members.size(); ++index)
        record.numbers[index] = std::get<double>(row[index]);
    return record;
}

double secondsSinceEpoch(std::chrono::system_clock::time_point time) {
    return std::chrono::duration<double>(time.time_since_epoch()).count();
}

double now() {
    return secondsSinceEpoch(std::chrono::system_clock::now());
}

/// Nobody owns the template, whatever its "fbId" says.
void requirePlayer(const Caller& caller) {
    if (caller.playerId == templateKey || (!caller.secretHash && !caller.socialId))
        throw Refusal::notOwner();
}

Record loadOwn(SqlConnection& connection, const Caller& caller) {
    const auto row = connection.run(sql().load, proofsOf(caller));
    if (!row)
        throw Refusal::notOwner();
    return toRecord(*row);
}

/// Gives nothing when the key, or the social id, is taken.
std::optional<Record> insert(SqlConnection& connection, const Caller& caller, const SomeMembers& given) {
    SqlRow values{caller.playerId, caller.socialId.value_or("")};
    for (const auto& value : given)
        values.push_back(orNull(value));
    const auto row = connection.run(sql().create, values);
    if (!row)
        return std::nullopt;
    if (caller.secretHash)
        connection.run(sql().addProof, {caller.playerId, *caller.secretHash, now()});
    return toRecord(*row);
}

Record loadOrInsert(SqlConnection& connection, const Caller& caller) {
    if (auto made = insert(connection, caller, {}))
        return *made;
    return loadOwn(connection, caller);
}

/// What a write changes, in a few characters: the same for the same change however it was sent, and another for
/// another. A purchase is part of it, as the write is applied with it or not at all.
std::string digestOf(const Change& change) {
    std::string text;
    for (std::size_t index = 0; index < members.size(); ++index) {
        const auto& set = change.set[index];
        text += set ? fmt::format("{} ", *set) : "- ";
        text += fmt::format("{};", change.add[index].value_or(0));
    }
    if (change.purchase)
        text += fmt::format("{} {}", change.purchase->coins, change.purchase->token);
    return fingerprint(text);
}

/// Whom a device's name belongs to for a record: the secret where one is shown, and else the social account.
std::string proofOf(const Caller& caller) {
    return caller.secretHash ? "secret " + *caller.secretHash : "social " + caller.socialId.value_or("");
}

/// Decides a write that was not applied from how its record stands, in the order that the protocol gives: gives the
/// record when the write is one that was applied, or throws the refusal that it earns. Gives nothing when nothing
/// stands against it, as after a write in its way that was undone. `tooLarge` tells that the record could not hold it.
std::optional<Record> decide(SqlConnection& connection, const Caller& caller, const Change& change, bool tooLarge) {
    SqlRow values = proofsOf(caller);
    values.insert(values.end(), {change.writeId, change.place ? SqlValue(change.place->device) : SqlValue()});
    const auto row = connection.run(sql().standing, values);
    if (!row)
        throw Refusal::notOwner();
    const auto standing = row->begin() + members.size() + 1;
    const Record record = toRecord(SqlRow(row->begin(), standing));
    if (const auto* digest = std::get_if<std::string>(&standing[0])) {
        // The ids taken by the versions that kept no digest have an empty one, and are taken for the same change.
        if (!digest->empty() && *digest != digestOf(change))
            throw Refusal::writeIdReused();
        return record;
    }
    if (change.place) {
        if (const auto* proof = std::get_if<std::string>(&standing[3]); proof && *proof != proofOf(caller))
            throw Refusal::deviceNameTaken();
        if (const auto* highest = std::get_if<double>(&standing[1]);
            highest && static_cast<double>(change.place->sequence) <= *highest) {
            const auto* writeId = std::get_if<std::string>(&standing[2]);
            if (static_cast<double>(change.place->sequence) == *highest && writeId && *writeId == change.writeId)
                return record;
            throw Refusal::sequenceBehind(static_cast<std::int64_t>(*highest));
        }
    }
    if (tooLarge)
        throw Refusal::resultTooLarge();
    return std::nullopt;
}

/// A statement and the values for its parameters.
struct SqlStep {
    const std::string& sql;
    SqlRow values;
};

/// What a write runs: the change, and where the database cannot do it all in one statement, the advance of its
/// device's sequence before it and, after it, the taking of its id and the time of the caller's proof.
struct WriteSteps {
    std::optional<SqlStep> advance;
    SqlStep change;
    std::vector<SqlStep> after;
    /// Where it is one statement, which gives the time of the caller's proof after the record: what brings that time
    /// up to date when the statement found it behind the write's by more than it may fall.
    std::optional<SqlStep> prove;

    bool isOneStatement() const { return !advance && after.empty(); }
};

/// Whether `row`, that a save's one statement gave, asks for `prove`: the time of the caller's proof, which it gives
/// last, is behind the write's by more than it may fall.
bool mustProve(const std::optional<SqlStep>& prove, const SqlRow& row) {
    const auto* proved = std::get_if<double>(&row.back());
    return prove && proved && *proved < std::get<double>(prove->values.back());
}

/// How a write is run: in steps, or as one statement; and then, where it is in its device's order, whether one whose
/// device has had no save of the record applied is not applied, and left to the other form.
enum class Form { steps, oneStatement, oneStatementForKnownDevice };

/// A write takes its id in the same transaction as its change. One that comes again while its id is kept finds it
/// taken, which fails on the key of "Writes" and undoes the change; so does one that comes at the same moment through
/// another instance, once the first is committed. A write that carries its device's place also advances the device's
/// sequence in that transaction, and is not applied where it cannot: that is a write applied before, however long ago.
/// Where the database allows, it is all one statement. The caller's secret, when it proves the record, proves it at
/// the write's time, to the minute: a statement of its own brings that time up to date, only once a minute, as the
/// one statement tells when.
WriteSteps stepsOf(const Caller& caller, const Change& change, Form form) {
    using Kind = Statements::Kind;
    const Kind kind = form == Form::steps                        ? Kind::change
                      : !change.place                            ? Kind::once
                      : form == Form::oneStatementForKnownDevice ? Kind::onceInKnownOrder
                                                                 : Kind::onceInOrder;
    const auto [shape, statement] = sql().forChange(shapeOf(change), kind);
    SqlRow values = proofsOf(caller);
    for (std::size_t index = 0; index < members.size(); ++index) {
        if (sets(shape, index))
            values.push_back(orNull(change.set[index]));
        if (addsTo(shape, index))
            values.emplace_back(change.add[index].value_or(0));
    }
    const double time = now();
    const std::string digest = digestOf(change);
    SqlRow place;
    if (change.place)
        place = {change.place->device, static_cast<double>(change.place->sequence), proofOf(caller)};
    std::optional<SqlStep> prove;
    if (caller.secretHash)
        prove.emplace(sql().proved, SqlRow{caller.playerId, *caller.secretHash, time, time - provedWithinSeconds});
    if (kind != Kind::change) {
        values.insert(values.end(), {change.writeId, time, digest});
        values.insert(values.end(), place.begin(), place.end());
        return {.change = {statement, std::move(values)}, .prove = std::move(prove)};
    }
    WriteSteps steps{.change = {statement, std::move(values)}};
    if (change.place) {
        SqlRow advance = proofsOf(caller);
        advance.insert(advance.end(), place.begin(), place.end());
        advance.emplace_back(change.writeId);
        steps.advance.emplace(sql().advance, std::move(advance));
    }
    SqlRow take = proofsOf(caller);
    take.insert(take.end(), {change.writeId, time, digest});
    steps.after.push_back({sql().takeWrite, std::move(take)});
    if (prove)
        steps.after.push_back(std::move(*prove));
    return steps;
}

/// Gives the record as the write changed it, or nothing when it changed nothing: the record is not the caller's, or
/// the write's place shows it applied before. Throws SqlConflict when the write's id was taken before, and
/// SqlMissingValue when the record cannot hold the change exactly; a write whose id was taken may throw either.
std::optional<Record> applyOnce(SqlConnection& connection, const WriteSteps& steps) {
    if (steps.advance && !connection.run(steps.advance->sql, steps.advance->values))
        return std::nullopt;
    const auto row = connection.run(steps.change.sql, steps.change.values);
    if (!row)
        return std::nullopt;
    for (const SqlStep& step : steps.after)
        connection.run(step.sql, step.values);
    if (mustProve(steps.prove, *row))
        connection.run(steps.prove->sql, steps.prove->values);
    return toRecord(*row);
}

/// Credits a purchase's coins, where the record can hold them exactly.
void addCoins(SqlConnection& connection, const std::string& key, double coins) {
    try {
        connection.run(sql().addCoins, {key, coins});
    } catch (const SqlMissingValue&) {
        throw Refusal::resultTooLarge();
    }
}

/// A save that is applied, or refused, or nothing when nothing stood against it and it was not applied.
std::optional<Record> saveAlone(Database& database, const Caller& caller, const Change& change,
                                const WriteSteps& steps) {
    std::optional<Record> changed;
    const auto apply = [&](SqlConnection& connection) { changed = applyOnce(connection, steps); };
    bool tooLarge = false;
    try {
        // One statement stands alone; those that SQLite needs are one transaction.
        steps.isOneStatement() ? database.use(apply) : database.transact(apply);
        if (changed)
            return changed;
    } catch (const SqlConflict&) {
        // The write's id was taken.
    } catch (const SqlMissingValue&) {
        // Unless it was applied before, when the record could still hold it.
        tooLarge = true;
    }
    database.use([&](SqlConnection& connection) { changed = decide(connection, caller, change, tooLarge); });
    return changed;
}

/// As saveAlone(), for a write that brings a purchase.
std::optional<Record> saveWithPurchase(Database& database, const Caller& caller, const Change& change,
                                       const WriteSteps& steps) {
    /// Takes the purchase back with a write that nothing decided.
    struct Undecided {};
    // A refusal takes the purchase back with it. A write that was applied before still leaves the purchase credited.
    std::optional<Record> record;
    try {
        database.transact([&](SqlConnection& connection) {
            const auto& [token, coins] = *change.purchase;
            if (connection.run(sql().addPurchase, {token, caller.playerId, coins}))
                addCoins(connection, caller.playerId, coins);
            connection.run(sql().beginChange, {});
            bool tooLarge = false;
            try {
                record = applyOnce(connection, steps);
            } catch (const SqlConflict&) {
                connection.run(sql().undoChange, {});
            } catch (const SqlMissingValue&) {
                connection.run(sql().undoChange, {});
                tooLarge = true;
            }
            if (!record && !(record = decide(connection, caller, change, tooLarge)))
                throw Undecided{};
        });
    } catch (const Undecided&) {
    }
    return record;
}

} // namespace

RecordStore::RecordStore(Database& database, std::chrono::seconds keepWrites)
    : database_(database), keepWrites_(keepWrites) {
    database_.setUp([](SqlConnection& connection) {
        connection.execute(sql().makeVersionTable);
        const auto row = connection.run(sql().readVersion, {});
        const double version = row ? std::get<double>(row->front()) : 0;
        if (version > Statements::schemaVersion)
            throw std::runtime_error(fmt::format("Cannot use the player records: they are in the layout of a later "
                                                 "version of the service ({}, where this one knows {}). Run that "
                                                 "version, or a later one",
                                                 version, Statements::schemaVersion));
        if (version < 3)
            connection.execute(sql().unversioned + fmt::format(fmt::runtime(sql().upgradeToVersion3), now()));
        if (version < 4)
            connection.execute(sql().upgradeToVersion4);
        if (version < 5)
            connection.execute(sql().upgradeToVersion5);
        if (version < 6)
            connection.execute(sql().upgradeToVersion6);
        connection.execute(sql().addTemplate);
    });
    pruner_ = std::jthread([this](const std::stop_token& stop) {
        std::mutex mutex;
        std::unique_lock lock(mutex);
        std::condition_variable_any stopped;
        do {
            try {
                forgetOldWrites(stop);
            } catch (const std::exception&) {
                // The database is away, and the requests say so; the next round takes what this one left.
            }
        } while (!stopped.wait_for(lock, stop, pruneEvery, [&] { return stop.stop_requested(); }));
    });
}

RecordStore::~RecordStore() = default;

void RecordStore::forgetOldWrites(const std::stop_token& stop) {
    const double before = secondsSinceEpoch(std::chrono::system_clock::now() - keepWrites_);
    bool more = true;
    while (more && !stop.stop_requested())
        database_.use(
            [&](SqlConnection& connection) { more = connection.run(sql().forgetWrites, {before}).has_value(); });
}

std::optional<Record> RecordStore::find(const std::string& key) {
    std::optional<SqlRow> row;
    database_.use([&](SqlConnection& connection) { row = connection.run(sql().find, {key}); });
    return row ? std::optional(toRecord(*row)) : std::nullopt;
}

std::optional<std::string> RecordStore::findKeyByFbId(const std::string& fbId) {
    std::optional<SqlRow> row;
    database_.use([&](SqlConnection& connection) { row = connection.run(sql().findByFbId, {fbId}); });
    return row ? std::optional(std::get<std::string>(row->front())) : std::nullopt;
}

std::optional<std::string> RecordStore::findKeyProvedBy(const std::string& secretHash,
                                                        const std::array<std::optional<std::string>, 2>& named) {
    std::optional<SqlRow> row;
    database_.use([&](SqlConnection& connection) {
        row = connection.run(sql().findProvedBy, {secretHash, orNull(named[0]), orNull(named[1])});
    });
    return row ? std::optional(std::get<std::string>(row->front())) : std::nullopt;
}

void RecordStore::authenticate(const Caller& caller) {
    requirePlayer(caller);
    database_.use([&](SqlConnection& connection) {
        if (!connection.run(sql().find, {caller.playerId}))
            return;
        loadOwn(connection, caller);
        if (caller.secretHash && caller.socialId) {
            connection.run(sql().addProof, {caller.playerId, *caller.secretHash, now()});
        } else if (caller.secretHash) {
            try {
                const double time = now();
                connection.run(sql().proved, {caller.playerId, *caller.secretHash, time, time});
            } catch (const SqlNoRoom&) {
                // The time only ranks what a device finds by its secret alone; the saves tell of the full disk.
            }
        }
    });
}

Record RecordStore::create(const Caller& caller, const SomeMembers& given) {
    requirePlayer(caller);
    std::optional<Record> record;
    database_.transact([&](SqlConnection& connection) { record = insert(connection, caller, given); });
    if (!record)
        throw Refusal::recordExists();
    return *record;
}

Record RecordStore::load(const Caller& caller) {
    requirePlayer(caller);
    Record record;
    database_.use([&](SqlConnection& connection) { record = loadOwn(connection, caller); });
    return record;
}

Record RecordStore::loadOrCreate(const Caller& caller) {
    requirePlayer(caller);
    Record record;
    database_.transact([&](SqlConnection& connection) { record = loadOrInsert(connection, caller); });
    return record;
}

Record RecordStore::save(const Caller& caller, const Change& change) {
    requirePlayer(caller);
    const WriteSteps steps = stepsOf(caller, change, database_.changesInWith() ? Form::oneStatement : Form::steps);
    // Nothing stands against a write that was not applied only when what stood in its way was undone meanwhile.
    for (int attempt = 0; attempt < 2; ++attempt) {
        if (auto record = change.purchase ? saveWithPurchase(database_, caller, change, steps)
                                          : saveAlone(database_, caller, change, steps))
            return *record;
    }
    throw std::runtime_error("A save was neither applied nor refused, twice");
}

bool RecordStore::saveWithoutWaiting(const Caller& caller, const Change& change,
                                     const boost::asio::any_io_executor& executor, Saved done) {
    requirePlayer(caller);
    if (change.purchase || !database_.changesInWith())
        return false;
    // A device's first save of the record is left to save(), with the rest that this one does not apply.
    WriteSteps steps = stepsOf(caller, change, Form::oneStatementForKnownDevice);
    const auto arrived = Arrival::ofThisThread();
    const auto saved = [done = std::move(done), prove = std::move(steps.prove), &database = database_, executor,
                        arrived](std::exception_ptr failure, std::optional<SqlRow> row) {
        if (!failure && row) {
            Record record = toRecord(*row);
            // Answered once the time of the caller's proof is brought up to date, within the request's bound, or at
            // once where that would wait for a connection: the next save then finds it behind still. The save stands
            // either way.
            const Arrival arrival(arrived);
            if (mustProve(prove, *row) &&
                database.runWithoutWaiting(
                    prove->sql, prove->values, executor,
                    [done, record](std::exception_ptr, std::optional<SqlRow>) { done(nullptr, record); }))
                return;
            return done(nullptr, std::move(record));
        }
        if (!failure)
            return done(nullptr, std::nullopt);
        try {
            std::rethrow_exception(failure);
        } catch (const SqlConflict&) {
            // The write was applied when its id was taken: save() tells whether it is this one.
            return done(nullptr, std::nullopt);
        } catch (const SqlMissingValue&) {
            // The record cannot hold the change exactly, unless the write was applied before: save() tells which.
            return done(nullptr, std::nullopt);
        } catch (const SqlUndone&) {
            // The server undid it for another's sake: save() runs it again.
            return done(nullptr, std::nullopt);
        } catch (...) {
            done(std::current_exception(), std::nullopt);
        }
    };
    return database_.runWithoutWaiting(steps.change.sql, steps.change.values, executor, saved);
}

void RecordStore::link(const Caller& caller) {
    const Caller device{.playerId = caller.playerId, .secretHash = caller.secretHash};
    requirePlayer(device);
    if (!caller.socialId)
        throw Refusal::invalidToken();
    database_.transact([&](SqlConnection& connection) {
        loadOrInsert(connection, device);
        if (!connection.run(sql().link, {caller.playerId, *caller.socialId}))
            throw Refusal::alreadyLinked();
    });
}

} // namespace korvana::service
