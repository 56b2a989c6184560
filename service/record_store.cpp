#include "service/record_store.h"

#include "service/refusal.h"

#include <fmt/format.h>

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

/// Every statement, in words that SQLite and PostgreSQL both understand. Values only ever come in as parameters.
struct Statements {
    std::string numbers = forEachMember("{column}");
    std::string record = numbers + R"(, "fbId")";
    std::string linked = fmt::format(R"("fbId" <> '' AND "key" <> '{}')", templateKey);

    /// $1 is the key, $2 the hash of a secret and $3 a social id; a proof that is null matches nothing.
    std::string owned = R"("key" = $1 AND ("fbId" = $3
        OR EXISTS (SELECT 1 FROM "DeviceProofs" WHERE "player" = $1 AND "secretHash" = $2)))";

    std::string schema = fmt::format(R"(
        CREATE TABLE IF NOT EXISTS "PlayerObjects" (
            "key" TEXT PRIMARY KEY, {0}, "fbId" TEXT NOT NULL DEFAULT '', "recentWrites" TEXT NOT NULL DEFAULT '');
        CREATE UNIQUE INDEX IF NOT EXISTS "ByFbId" ON "PlayerObjects" ("fbId") WHERE {1};
        CREATE TABLE IF NOT EXISTS "DeviceProofs" (
            "player" TEXT NOT NULL REFERENCES "PlayerObjects" ON DELETE CASCADE, "secretHash" TEXT NOT NULL,
            PRIMARY KEY ("player", "secretHash"));
        CREATE TABLE IF NOT EXISTS "Purchases" (
            "token" TEXT PRIMARY KEY, "player" TEXT NOT NULL, "coins" DOUBLE PRECISION NOT NULL);
        INSERT INTO "PlayerObjects" ("key", {2}) VALUES ('{3}', {4}) ON CONFLICT DO NOTHING;)",
                                     forEachMember("{column} {type} NOT NULL"), linked, numbers, templateKey,
                                     forEachMember("{initial}"));

    std::string find = fmt::format(R"(SELECT {} FROM "PlayerObjects" WHERE "key" = $1)", record);
    std::string findByFbId = fmt::format(R"(SELECT "key" FROM "PlayerObjects" WHERE "fbId" = $1 AND {})", linked);
    std::string load = fmt::format(R"(SELECT {} FROM "PlayerObjects" WHERE {})", record, owned);

    std::string create = fmt::format(R"(
        INSERT INTO "PlayerObjects" ("key", "fbId", {}) SELECT $1, $2, {} FROM "PlayerObjects" WHERE "key" = '{}'
        ON CONFLICT DO NOTHING RETURNING {})",
                                     numbers, forEachMember("COALESCE(${first}, {column})", 3), templateKey, record);

    /// $4 is the write's id. The record remembers the last eight: a repeat comes right after its original.
    std::string save =
        fmt::format(R"(
        UPDATE "PlayerObjects" SET {}, "recentWrites" = substr($4 || ' ' || "recentWrites", 1, 8 * 17)
        WHERE {} AND "recentWrites" NOT LIKE '%' || $4 || '%' RETURNING {})",
                    forEachMember("{column} = COALESCE(${first}, {column}) + ${second}", 5), owned, record);

    std::string link = fmt::format(R"(
        UPDATE "PlayerObjects" SET "fbId" = $2 WHERE "key" = $1 AND "fbId" = ''
        AND NOT EXISTS (SELECT 1 FROM "PlayerObjects" WHERE "fbId" = $2 AND {}) RETURNING "key")",
                                   linked);

    std::string addProof = R"(INSERT INTO "DeviceProofs" VALUES ($1, $2) ON CONFLICT DO NOTHING)";
    std::string addPurchase = R"(INSERT INTO "Purchases" VALUES ($1, $2, $3) ON CONFLICT DO NOTHING RETURNING "token")";
    std::string addCoins = R"(UPDATE "PlayerObjects" SET "balance" = "balance" + $2 WHERE "key" = $1)";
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

Record toRecord(const SqlRow& row) {
    Record record{.fbId = std::get<std::string>(row.back())};
    for (std::size_t index = 0; index < members.size(); ++index)
        record.numbers[index] = std::get<double>(row[index]);
    return record;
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
        connection.run(sql().addProof, {caller.playerId, *caller.secretHash});
    return toRecord(*row);
}

Record loadOrInsert(SqlConnection& connection, const Caller& caller) {
    if (auto made = insert(connection, caller, {}))
        return *made;
    return loadOwn(connection, caller);
}

Record apply(SqlConnection& connection, const Caller& caller, const Change& change) {
    SqlRow values = proofsOf(caller);
    values.emplace_back(change.writeId);
    for (const auto& value : change.set)
        values.push_back(orNull(value));
    for (const auto& increment : change.add)
        values.emplace_back(increment.value_or(0));
    if (const auto row = connection.run(sql().save, values))
        return toRecord(*row);
    // Either the write has been applied before, or the record is not the caller's.
    return loadOwn(connection, caller);
}

} // namespace

RecordStore::RecordStore(Database& database) : database_(database) {
    database_.setUp(sql().schema);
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

void RecordStore::authenticate(const Caller& caller) {
    requirePlayer(caller);
    database_.use([&](SqlConnection& connection) {
        if (!connection.run(sql().find, {caller.playerId}))
            return;
        loadOwn(connection, caller);
        if (caller.secretHash && caller.socialId)
            connection.run(sql().addProof, {caller.playerId, *caller.secretHash});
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
    Record record;
    if (!change.purchase) {
        database_.use([&](SqlConnection& connection) { record = apply(connection, caller, change); });
        return record;
    }
    // When the record turns out not to be the caller's, the refusal takes the purchase back with it.
    database_.transact([&](SqlConnection& connection) {
        const auto& [token, coins] = *change.purchase;
        if (connection.run(sql().addPurchase, {token, caller.playerId, coins}))
            connection.run(sql().addCoins, {caller.playerId, coins});
        record = apply(connection, caller, change);
    });
    return record;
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
