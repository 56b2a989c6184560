#include "service/record_layout.h"

#include "service/record_store.h"

#include <fmt/format.h>

#include <chrono>
#include <stdexcept>
#include <vector>

namespace korvana::service::layout {

std::string forEachMember(std::string_view pattern, std::size_t parameter) {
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

std::string linked() {
    return fmt::format(R"("fbId" <> '' AND "key" <> '{}')", templateKey);
}

namespace {

/// The statements of the layout, and of its upgrades from each earlier version.
struct Statements {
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
                                          forEachMember("{column} {type} NOT NULL"), linked());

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
        fmt::format(R"(INSERT INTO "PlayerObjects" ("key", {}) VALUES ('{}', {}) ON CONFLICT DO NOTHING)",
                    forEachMember("{column}"), templateKey, forEachMember("{initial}"));
};

} // namespace

void setUp(SqlConnection& connection) {
    const Statements sql;
    connection.execute(sql.makeVersionTable);
    const auto row = connection.run(sql.readVersion, {});
    const double found = row ? std::get<double>(row->front()) : 0;
    if (found > version)
        throw std::runtime_error(fmt::format("Cannot use the player records: they are in the layout of a later "
                                             "version of the service ({}, where this one knows {}). Run that "
                                             "version, or a later one",
                                             found, version));
    const double now = std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
    if (found < 3)
        connection.execute(sql.unversioned + fmt::format(fmt::runtime(sql.upgradeToVersion3), now));
    if (found < 4)
        connection.execute(sql.upgradeToVersion4);
    if (found < 5)
        connection.execute(sql.upgradeToVersion5);
    if (found < 6)
        connection.execute(sql.upgradeToVersion6);
    connection.execute(sql.addTemplate);
}

} // namespace korvana::service::layout
