#include "service/record_store.h"

#include "service/arrival.h"
#include "service/record_layout.h"
#include "service/refusal.h"
#include "service/save_decision.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <condition_variable>
#include <mutex>
#include <stdexcept>
#include <unordered_map>
#include <utility>

namespace korvana::service {
namespace {

using namespace saves;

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

Shape shapeOf(const Change& change) {
    Shape shape = 0;
    for (std::size_t index = 0; index < members.size(); ++index)
        shape |= (change.set[index] ? 1U : 0U) << (2 * index) | (change.add[index] ? 2U : 0U) << (2 * index);
    return shape;
}

/// How a save's statements are run.
enum class Form {
    /// The change alone, with the advance of its device's highest before it, and the taking of its id and the time of
    /// the caller's proof after it, in one transaction: for SQLite, whose WITH only reads.
    steps,
    /// All in one statement, which changes tables in its WITH.
    oneStatement,
    /// The same, for a device that has had a save of the record applied before: it only updates the device's row, and
    /// applies nothing where there is none.
    oneStatementForKnownDevice,
};

/// Every statement, in words that SQLite and PostgreSQL both understand, but for a save's one statement, which changes
/// tables in its WITH as only PostgreSQL can. Values only ever come in as parameters.
struct Statements {
    static constexpr int forgetAtOnce = 10'000;

    std::string numbers = layout::forEachMember("{column}");
    std::string record = numbers + R"(, "fbId")";
    std::string linked = layout::linked();

    std::string find = fmt::format(R"(SELECT {} FROM "PlayerObjects" WHERE "key" = $1)", record);
    std::string findByFbId = fmt::format(R"(SELECT "key" FROM "PlayerObjects" WHERE "fbId" = $1 AND {})", linked);
    /// The caller's record; a proof that is null matches nothing.
    Statement load = callersRecord(fmt::format(R"(SELECT {} FROM "PlayerObjects" WHERE )", record));
    /// $1 is the hash of a secret, $2 and $3 the keys that are named. Of records that the secret proved at the same
    /// time, as those whose proofs were upgraded without a write, the one with more experience was played more.
    std::string findProvedBy = fmt::format(R"(
        SELECT "player" FROM "DeviceProofs" JOIN "PlayerObjects" ON "key" = "player"
        WHERE "secretHash" = $1 AND "player" <> '{}'
        ORDER BY CASE "player" WHEN $2 THEN 2 WHEN $3 THEN 1 ELSE 0 END DESC, "proved" DESC, "xp" DESC, "player"
        LIMIT 1)",
                                           templateKey);

    std::string create =
        fmt::format(R"(
        INSERT INTO "PlayerObjects" ("key", "fbId", {}) SELECT $1, $2, {} FROM "PlayerObjects" WHERE "key" = '{}'
        ON CONFLICT DO NOTHING RETURNING {})",
                    numbers, layout::forEachMember("COALESCE(${first}, {column})", 3), templateKey, record);

    /// `text`, and then the condition that the record is the caller's.
    static Statement callersRecord(std::string_view text, ProofRead read = ProofRead::lookedUp) {
        Statement statement;
        statement.add(text);
        conditions(statement, HeldBy::recordCondition, read);
        return statement;
    }

    /// The changes of a save of `shape` to the record: a member that is added to must come out within what the record
    /// holds exactly, and one that is only set always does; a member that the change leaves is not named, so that the
    /// server works out nothing for it. The condition on the record follows.
    static void changeRecord(Statement& statement, Shape shape) {
        statement.add(R"(UPDATE "PlayerObjects" SET )");
        bool first = true;
        for (std::size_t index = 0; index < members.size(); ++index) {
            const bool set = sets(shape, index);
            const bool added = addsTo(shape, index);
            if (!set && !added)
                continue;
            if (!std::exchange(first, false))
                statement.add(", ");
            const std::string column = fmt::format("\"{}\"", members[index].name);
            const std::string from =
                set ? fmt::format("COALESCE({}, {})", statement.parameter(setsTo(index)), column) : column;
            if (!added) {
                statement.add(fmt::format("{} = {}", column, from));
                continue;
            }
            const std::string increment = statement.parameter(addsUp(index));
            statement.add(fmt::format("{} = {}", column, heldExactly(from + " + " + increment, increment + " = 0")));
        }
        // A change of nothing still gives the record.
        if (first)
            statement.add(fmt::format(R"("{0}" = "{0}")", members.front().name));
        statement.add(" WHERE ");
    }

    /// Takes the save's id, with its time and its change's digest, for each row of `rows`. An id taken before fails on
    /// the key.
    static void takeWrite(Statement& statement, std::string_view rows) {
        statement.add(R"(INSERT INTO "Writes" ("player", "writeId", "time", "digest")
            SELECT {}, {}, CAST({} AS DOUBLE PRECISION), {} FROM )",
                      Given::key, Given::writeId, Given::time, Given::digest);
        statement.add(rows);
    }

    /// Advances the highest sequence of the save's device for the caller's record to the save's own, with its write
    /// id and the caller's proof, and gives a row, only where the device's row passes its checks. `known` takes only a
    /// row that is there already: it writes only the row's new version, where the upsert also locks the row first, and
    /// logs the lock, and a save's time goes mostly in waiting for its log to reach the disk.
    static void advance(Statement& statement, bool known, ProofRead read) {
        if (known) {
            statement.add(R"(UPDATE "DeviceSequences" SET "sequence" = CAST({} AS BIGINT), "writeId" = {}, "proof" = {}
                WHERE "player" = {} AND "device" = {} AND )",
                          Given::sequence, Given::writeId, Given::proof, Given::key, Given::device);
            conditions(statement, HeldBy::deviceRowCondition);
            statement.add(R"( AND EXISTS (SELECT 1 FROM "PlayerObjects" WHERE )");
            conditions(statement, HeldBy::recordCondition, read);
            statement.add(R"()
                RETURNING "sequence")");
            return;
        }
        statement.add(R"(INSERT INTO "DeviceSequences" ("player", "device", "sequence", "writeId", "proof")
            SELECT {}, {}, CAST({} AS BIGINT), {}, {} FROM "PlayerObjects" WHERE )",
                      Given::key, Given::device, Given::sequence, Given::writeId, Given::proof);
        conditions(statement, HeldBy::recordCondition, read);
        statement.add(R"(
            ON CONFLICT ("player", "device") DO UPDATE
            SET "sequence" = excluded."sequence", "writeId" = excluded."writeId", "proof" = excluded."proof"
            WHERE )");
        conditions(statement, HeldBy::deviceRowCondition);
        statement.add(R"( RETURNING "sequence")");
    }

    /// The statement of `form` that changes the record for a save of `shape`, `placed` where it carries its device's
    /// place. In steps, it is the change alone, which gives the record. In one statement, the change gives the record
    /// as "changed", and its id is taken for the record that was just changed, or fails on the key and so undoes the
    /// change; where the save is placed, the change is made only where its device's highest was advanced, which has
    /// found the record to be the caller's. The statement then gives the time of the caller's proof after the record,
    /// read as "proof", which it reads once.
    Statement changeOf(Shape shape, Form form, bool placed) const {
        Statement statement;
        if (form == Form::steps) {
            changeRecord(statement, shape);
            conditions(statement, HeldBy::recordCondition);
            statement.add(fmt::format(" RETURNING {}", record));
            return statement;
        }
        statement.add(R"(
            WITH "proof" AS (SELECT "proved" FROM "DeviceProofs" WHERE "player" = {} AND "secretHash" = {}), )",
                      Given::key, Given::secretHash);
        if (placed) {
            statement.add(R"("advanced" AS ()");
            advance(statement, form == Form::oneStatementForKnownDevice, ProofRead::fromStatement);
            statement.add("), ");
        }
        statement.add(R"("changed" AS ()");
        changeRecord(statement, shape);
        if (placed)
            statement.add(R"("key" = {} AND EXISTS (SELECT 1 FROM "advanced"))", Given::key);
        else
            conditions(statement, HeldBy::recordCondition, ProofRead::fromStatement);
        statement.add(fmt::format(" RETURNING {}), ", record));
        statement.add(R"("taken" AS ()");
        takeWrite(statement, R"("changed")");
        statement.add(R"()
            SELECT "changed".*, (SELECT "proved" FROM "proof") FROM "changed")");
        return statement;
    }

    /// In steps: the advance before the change, and the taking of the id after it.
    Statement advanceInSteps = [] {
        Statement statement;
        advance(statement, false, ProofRead::lookedUp);
        return statement;
    }();
    Statement takeWriteInSteps = [] {
        Statement statement;
        takeWrite(statement, R"("PlayerObjects" WHERE )");
        conditions(statement, HeldBy::recordCondition);
        return statement;
    }();

    /// How many shapes of change have statements of their own. A connection keeps each statement that it prepares,
    /// and its server a plan of it, so changes of every shape, as a hostile caller could send, would have thousands
    /// of them made on every connection. A change of any other shape is made as one that sets and adds to every
    /// member.
    static constexpr std::size_t shapesOfTheirOwn = 32;
    static constexpr Shape everyMember = (1U << (2 * members.size())) - 1;

    /// The statement that changes the record for a save of `shape`, made on its first use and kept for as long as the
    /// process: each connection prepares it once.
    const Statement& changeFor(Shape shape, Form form, bool placed) const {
        const std::lock_guard lock(changesMutex);
        const std::size_t ofTheirOwn = changes.size() - changes.count(everyMember);
        if (shape != everyMember && !changes.contains(shape) && ofTheirOwn == shapesOfTheirOwn)
            shape = everyMember;
        auto& made = changes[shape][static_cast<std::size_t>(form) * 2 + (placed ? 1 : 0)];
        if (!made)
            made = changeOf(shape, form, placed);
        return *made;
    }
    mutable std::mutex changesMutex;
    /// The statements of each shape that are made, by form and whether placed. Its nodes stay where they are, as the
    /// connections keep the texts.
    mutable std::unordered_map<Shape, std::array<std::optional<Statement>, 6>> changes;

    /// How a save that was not applied stands: the caller's record, the digest of the change that took its write id,
    /// and its device's highest sequence, with the write id and the proof beside it.
    Statement standing = [this] {
        Statement statement;
        statement.add(fmt::format("SELECT {}, ", record));
        statement.add(R"((SELECT "digest" FROM "Writes" WHERE "player" = {} AND "writeId" = {}), )", Given::key,
                      Given::writeId);
        const char* separator = "";
        for (const char* column : {"sequence", "writeId", "proof"}) {
            statement.add(
                fmt::format(R"({}(SELECT "{}" FROM "DeviceSequences" WHERE "player" = {{}} AND "device" = {{}}))",
                            std::exchange(separator, ", "), column),
                Given::key, Given::device);
        }
        statement.add(R"( FROM "PlayerObjects" WHERE )");
        conditions(statement, HeldBy::recordCondition);
        return statement;
    }();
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

/// From a row that begins with the record.
Record toRecord(const SqlRow& row) {
    Record record{.fbId = std::get<std::string>(row[members.size()])};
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
    const auto row = connection.run(sql().load.sql(), sql().load.valuesOf(Givens(caller)));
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

template <class T>
std::optional<T> optionalOf(const SqlValue& value) {
    const auto* held = std::get_if<T>(&value);
    return held ? std::optional(*held) : std::nullopt;
}

/// Reads how a save that was not applied stands.
Standing standingOf(SqlConnection& connection, const Givens& givens, bool tooLarge) {
    const Statement& statement = sql().standing;
    Standing standing{.tooLarge = tooLarge};
    const auto row = connection.run(statement.sql(), statement.valuesOf(givens));
    if (!row)
        return standing;
    const auto after = row->begin() + members.size() + 1;
    standing.record = toRecord(SqlRow(row->begin(), after));
    standing.digestOfWriteId = optionalOf<std::string>(after[0]);
    standing.highest = optionalOf<double>(after[1]);
    standing.highestWriteId = optionalOf<std::string>(after[2]);
    standing.nameProof = optionalOf<std::string>(after[3]);
    return standing;
}

/// The statements of one save, and the values that they take.
struct SaveRun {
    Givens givens;
    /// In steps: the advance of the device's highest before the change, where the save is placed.
    const Statement* advanceStep = nullptr;
    const Statement* changeStep;
    /// In steps: the taking of the save's id after the change.
    const Statement* takeWriteStep = nullptr;
    /// What brings the time of the caller's proof up to the save's, where it has fallen behind by more than it may:
    /// the key, the secret's hash, the save's time and the time before which it is behind.
    std::optional<SqlRow> proving;

    SaveRun(const Caller& caller, const Change& change, Form form) : givens(caller, change) {
        // Without a place, there is no device to know.
        if (!change.place && form == Form::oneStatementForKnownDevice)
            form = Form::oneStatement;
        changeStep = &sql().changeFor(shapeOf(change), form, change.place.has_value());
        if (caller.secretHash) {
            const double time = std::get<double>(givens[Given::time]);
            proving = SqlRow{caller.playerId, *caller.secretHash, time, time - provedWithinSeconds};
        }
        if (form != Form::steps)
            return;
        if (change.place)
            advanceStep = &sql().advanceInSteps;
        takeWriteStep = &sql().takeWriteInSteps;
    }

    bool isOneStatement() const { return !takeWriteStep; }
};

/// Whether `row`, that a save's one statement gave, asks for `proving`: the time of the caller's proof, which it gives
/// last, is behind the save's by more than it may fall.
bool proofIsBehind(const std::optional<SqlRow>& proving, const SqlRow& row) {
    const auto* proved = std::get_if<double>(&row.back());
    return proving && proved && *proved < std::get<double>(proving->back());
}

std::optional<SqlRow> run(SqlConnection& connection, const Statement& statement, const Givens& givens) {
    return connection.run(statement.sql(), statement.valuesOf(givens));
}

/// Applies a save, in one transaction: gives the record as the save changed it, or nothing where it changed nothing,
/// as the record is not the caller's or its device's row did not pass. Throws SqlConflict when its write id was taken
/// before, and SqlMissingValue when the record cannot hold the change exactly; a save whose id was taken may throw
/// either.
std::optional<Record> applyOnce(SqlConnection& connection, const SaveRun& save) {
    if (save.advanceStep && !run(connection, *save.advanceStep, save.givens))
        return std::nullopt;
    const auto row = run(connection, *save.changeStep, save.givens);
    if (!row)
        return std::nullopt;
    if (save.takeWriteStep) {
        run(connection, *save.takeWriteStep, save.givens);
        if (save.proving)
            connection.run(sql().proved, *save.proving);
    } else if (proofIsBehind(save.proving, *row)) {
        connection.run(sql().proved, *save.proving);
    }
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

/// A save that is applied, or refused, or nothing when it passed every check and was not applied. Where it was not
/// applied, it is decided after its transaction, from one read of how its record stands. That read finds what stopped
/// it still standing: a device's highest only grows, a name's proof is set once, and a write id is kept for as long
/// as the window; what could have gone meanwhile (a save in its way that was undone, an id forgotten) lets it through
/// the check, and it is tried again.
std::optional<Record> saveAlone(Database& database, const Caller& caller, const Change& change, const SaveRun& save) {
    std::optional<Record> changed;
    const auto apply = [&](SqlConnection& connection) { changed = applyOnce(connection, save); };
    bool tooLarge = false;
    try {
        // One statement stands alone; those that SQLite needs are one transaction.
        save.isOneStatement() ? database.use(apply) : database.transact(apply);
        if (changed)
            return changed;
    } catch (const SqlConflict&) {
        // The write's id was taken.
    } catch (const SqlMissingValue&) {
        // Unless it was applied before, when the record could still hold it.
        tooLarge = true;
    }
    database.use([&](SqlConnection& connection) {
        changed = decide(standingOf(connection, save.givens, tooLarge), change, caller);
    });
    return changed;
}

/// As saveAlone(), for a save that brings a purchase, decided in its own transaction: a refusal takes the purchase
/// back with it, and a save that was applied before still leaves the purchase credited.
std::optional<Record> saveWithPurchase(Database& database, const Caller& caller, const Change& change,
                                       const SaveRun& save) {
    /// Takes the purchase back with a save that passed every check and was not applied.
    struct NotDecided {};
    std::optional<Record> record;
    try {
        database.transact([&](SqlConnection& connection) {
            const auto& [token, coins] = *change.purchase;
            if (connection.run(sql().addPurchase, {token, caller.playerId, coins}))
                addCoins(connection, caller.playerId, coins);
            connection.run(sql().beginChange, {});
            bool tooLarge = false;
            try {
                record = applyOnce(connection, save);
            } catch (const SqlConflict&) {
                connection.run(sql().undoChange, {});
            } catch (const SqlMissingValue&) {
                connection.run(sql().undoChange, {});
                tooLarge = true;
            }
            if (!record && !(record = decide(standingOf(connection, save.givens, tooLarge), change, caller)))
                throw NotDecided{};
        });
    } catch (const NotDecided&) {
    }
    return record;
}

} // namespace
RecordStore::RecordStore(Database& database, std::chrono::seconds keepWrites)
    : database_(database), keepWrites_(keepWrites) {
    database_.setUp(layout::setUp);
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
    const SaveRun save(caller, change, database_.changesInWith() ? Form::oneStatement : Form::steps);
    // Nothing stands against a save that was not applied only when what stood in its way was undone meanwhile.
    for (int attempt = 0; attempt < 2; ++attempt) {
        if (auto record = change.purchase ? saveWithPurchase(database_, caller, change, save)
                                          : saveAlone(database_, caller, change, save))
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
    const SaveRun save(caller, change, Form::oneStatementForKnownDevice);
    const auto arrived = Arrival::ofThisThread();
    const auto saved = [done = std::move(done), proving = save.proving, &database = database_, executor,
                        arrived](std::exception_ptr failure, std::optional<SqlRow> row) {
        if (!failure && row) {
            Record record = toRecord(*row);
            // Answered once the time of the caller's proof is brought up to date, within the request's bound, or at
            // once where that would wait for a connection: the next save then finds it behind still. The save stands
            // either way.
            const Arrival arrival(arrived);
            if (proofIsBehind(proving, *row) &&
                database.runWithoutWaiting(
                    sql().proved, *proving, executor,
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
    return database_.runWithoutWaiting(save.changeStep->sql(), save.changeStep->valuesOf(save.givens), executor, saved);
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
