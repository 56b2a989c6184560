#include "platform/backend/outbox_store.h"

#include "platform/backend/exchange.h"
#include "platform/backend/stored_json.h"
#include "platform/base/diagnostics.h"
#include "platform/runtime/clock.h"
#include "platform/runtime/files.h"
#include "platform/runtime/work.h"
#include "platform/sqlite/sqlite.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cerrno>
#include <optional>

namespace korvana::backend {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

constexpr std::size_t writeIdBytes = 8;
constexpr std::size_t nameBytes = 16;

bool isLowerHex(const std::string& text, std::size_t length) {
    return text.size() == length &&
           std::ranges::all_of(text, [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
}

json changeToJson(const RecordChange& change) {
    json stored{{"set", change.set}, {"add", change.add}};
    if (const auto& purchase = change.purchase)
        stored["purchase"] = {{"token", purchase->token}, {"coins", purchase->coins}};
    return stored;
}

/// Throws on anything that is not a save as this device makes them.
RecordChange changeFromJson(const json& stored) {
    RecordChange change{stored.at("set"), stored.at("add"), std::nullopt};
    if (!change.set.is_object() || !change.add.is_object())
        throw std::invalid_argument("not a change");
    if (const auto purchase = stored.find("purchase"); purchase != stored.end())
        change.purchase = PurchaseCredit{purchase->at("token"), purchase->at("coins")};
    return change;
}

void requireWellFormed(const KeptSave& save) {
    if (save.playerId.empty() || !isLowerHex(save.writeId, 2 * writeIdBytes) ||
        !isLowerHex(save.origin.device, 2 * nameBytes))
        throw std::invalid_argument("not a save");
}

constexpr const char* schema = R"(
    CREATE TABLE device (name TEXT NOT NULL);
    CREATE TABLE saves (
        sequence INTEGER PRIMARY KEY AUTOINCREMENT,
        player TEXT NOT NULL,
        writeId TEXT NOT NULL,
        change TEXT NOT NULL,
        device TEXT);
    CREATE TABLE setAside (sequence INTEGER, player TEXT, writeId TEXT, change TEXT, why TEXT NOT NULL, device TEXT);
)";

/// Stores of the first kind named all their saves with the store's one name.
constexpr const char* addDevices = R"(
    ALTER TABLE saves ADD COLUMN device TEXT;
    ALTER TABLE setAside ADD COLUMN device TEXT;
)";

constexpr const char* insertSql = "INSERT INTO saves (player, writeId, change, device) VALUES (?, ?, ?, ?)";
constexpr const char* insertNumberedSql =
    "INSERT INTO saves (sequence, player, writeId, change, device) VALUES (?, ?, ?, ?, ?)";
constexpr const char* dropSql = "DELETE FROM saves WHERE sequence = ?";

/// A killed process loses nothing, since a transaction's row is in the log when it commits; the store's thread then
/// waits for the disk, so that the game's thread never does.
void useForSaves(sqlite::Database& database) {
    database.waitForLocks(2000);
    database.run("PRAGMA journal_mode = WAL");
    database.run("PRAGMA synchronous = NORMAL");
    database.run("PRAGMA wal_autocheckpoint = 0");
}

bool hasColumn(sqlite::Database& database, const char* table, const char* column) {
    sqlite::Statement columns(database, std::string("PRAGMA table_info(") + table + ")");
    while (columns.step())
        if (columns.text(1) == column)
            return true;
    return false;
}

/// Makes a store beside the path, with these saves under their own names and numbers, and waits for the disk: a
/// store that is found in its place is then one that was made whole. Gives where it is.
fs::path makeStore(const fs::path& path, const std::string& name, const std::vector<const KeptSave*>& saves) {
    fs::path made = fs::path(path).concat(".new");
    fs::remove(made);
    for (const std::string_view journal : sqlite::journals)
        fs::remove(fs::path(made).concat(journal));
    {
        sqlite::Database database(made);
        // Small pages: a save is a few hundred bytes, and each page that a save touches is written whole to the log.
        database.run("PRAGMA page_size = 1024");
        sqlite::Transaction making(database);
        database.run(schema);
        sqlite::Statement(database, "INSERT INTO device (name) VALUES (?)").bind(1, name).runOnce();
        sqlite::Statement insert(database, insertNumberedSql);
        for (const KeptSave* save : saves)
            insert.bind(1, save->origin.sequence)
                .bind(2, save->playerId)
                .bind(3, save->writeId)
                .bind(4, changeToJson(save->change).dump())
                .bind(5, save->origin.device)
                .runOnce();
        making.commit();
    }
    sqlite::sync(made);
    return made;
}

/// The store's contents can no longer be trusted as a whole.
struct Damaged : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// In words of its own, with what the player can do: a folder in the store's place, another program's lock, a folder
/// that the game may not write in, a full disk.
StoreProblem problemOf(const fs::path& path, const std::exception& error) {
    const auto* failure = dynamic_cast<const sqlite::Error*>(&error);
    const auto* system = dynamic_cast<const std::system_error*>(&error);
    const int code = failure ? failure->systemError() : system ? system->code().value() : 0;
    const std::string reason = path.string() + ": " + error.what();
    if ((failure && failure->full()) || code == ENOSPC || code == EDQUOT)
        return {.noRoom = true, .reason = reason, .advice = "Storage almost full."};
    std::error_code ignored;
    if (fs::is_directory(path, ignored))
        return {.reason = path.string() + " is a folder, where the device keeps its unanswered saves",
                .advice = "A folder is where this device keeps your coins: move it away."};
    if (failure && (failure->primary() == SQLITE_BUSY || failure->primary() == SQLITE_LOCKED))
        return {.reason = reason,
                .advice = "Another program holds the file where this device keeps your coins: "
                          "close it."};
    if (code == EACCES || code == EPERM || code == EROFS || (failure && failure->primary() == SQLITE_READONLY))
        return {.reason = reason, .advice = "This game may not write where it keeps your coins on this device."};
    return {.reason = reason, .advice = "This device cannot keep your coins for now."};
}

} // namespace

struct OutboxStore::Database {
    explicit Database(const fs::path& path) : database(path) { useForSaves(database); }

    /// Appends the save's row under that name, and gives its sequence. Throws sqlite::Error.
    std::int64_t insertRow(const KeptSave& save, const std::string& name) {
        insert.bind(1, save.playerId).bind(2, save.writeId).bind(3, changeToJson(save.change).dump()).bind(4, name);
        insert.runOnce();
        return database.lastRow();
    }

    sqlite::Database database;
    sqlite::Statement insert{database, insertSql};
};

/// The store's thread's own connection, which waits for the disk.
struct OutboxStore::Syncer {
    std::optional<sqlite::Database> database;

    sqlite::Database& open(const fs::path& path) {
        if (!database) {
            database.emplace(path);
            useForSaves(*database);
        }
        return *database;
    }

    /// Takes the rows of answered saves out of the store, in one transaction, and waits until the log is on the disk.
    /// The log is copied into the store only now and then, so that it grows with each save: on a full disk a save then
    /// fails when it is made, where the player can be told, and not on the way.
    void sync(const fs::path& path, const std::vector<std::int64_t>& drops) {
        constexpr std::uintmax_t longestLog = 4 << 20;
        if (!drops.empty()) {
            sqlite::Database& store = open(path);
            sqlite::Statement remove(store, dropSql);
            sqlite::Transaction dropping(store);
            for (const std::int64_t sequence : drops)
                remove.bind(1, sequence).runOnce();
            dropping.commit();
        }
        const fs::path log = fs::path(path).concat("-wal");
        std::error_code missing;
        const std::uintmax_t size = fs::file_size(log, missing);
        if (missing)
            return;
        sqlite::sync(log);
        if (size >= longestLog)
            open(path).run("PRAGMA wal_checkpoint(PASSIVE)");
    }
};

OutboxStore::OutboxStore() : path_(runtime::resolve(file)), syncer_(std::make_shared<Syncer>()) {}

OutboxStore::~OutboxStore() = default;

OutboxStore::Contents OutboxStore::open() {
    try {
        database_.reset();
        fs::create_directories(path_.parent_path());
        Contents contents;
        struct Row {
            KeptSave save;
            bool readable;
        };
        std::vector<Row> rows;
        bool damaged = false;
        const bool there = fs::exists(path_) || fs::is_symlink(path_);
        if (there && fs::is_directory(path_))
            throw std::system_error(std::make_error_code(std::errc::is_a_directory));
        if (!there && runtime::exists(madeFile)) {
            console("[Korvana Rovuv] The device's store of unanswered saves is missing: " + path_.string());
            contents.damage.storeMissing = true;
        }
        if (there) {
            try {
                {
                    sqlite::Database probe(path_);
                    sqlite::Statement tables(probe, "SELECT count(*) FROM sqlite_master WHERE type = 'table' AND "
                                                    "name IN ('device', 'saves', 'setAside')");
                    if (!tables.step() || tables.number(0) != 3)
                        throw Damaged("it has not the tables of a store");
                }
                database_ = std::make_unique<Database>(path_);
                sqlite::Database& database = database_->database;
                // A check that finds damage on its way fails; what can be read is read all the same.
                try {
                    damaged = sqlite::verdictOn(database, sqlite::Depth::Quick) != "ok";
                } catch (const sqlite::Error& error) {
                    if (!error.damage())
                        throw;
                    damaged = true;
                }
                if (!hasColumn(database, "saves", "device") && !damaged)
                    database.run(addDevices);
                std::string storeName;
                {
                    sqlite::Statement device(database, "SELECT name FROM device");
                    if (device.step() && isLowerHex(device.text(0), 2 * nameBytes))
                        storeName = device.text(0);
                }
                // Without its name the store is damaged, and its rows that carry their own still go on.
                if (storeName.empty()) {
                    console("[Korvana Rovuv] The device's unanswered saves are damaged: the store has no name");
                    damaged = true;
                }
                name_ = storeName;
                const bool named = hasColumn(database, "saves", "device");
                sqlite::Statement read(database, named ? "SELECT sequence, player, writeId, change, device FROM "
                                                         "saves ORDER BY sequence"
                                                       : "SELECT sequence, player, writeId, change, NULL FROM saves "
                                                         "ORDER BY sequence");
                while (read.step()) {
                    Row row{{read.text(1),
                             read.text(2),
                             {},
                             {read.type(4) == SQLITE_NULL ? storeName : read.text(4), read.number(0)}},
                            true};
                    try {
                        requireWellFormed(row.save);
                        row.save.change = changeFromJson(json::parse(read.text(3)));
                    } catch (const std::exception&) {
                        row.readable = false;
                    }
                    rows.push_back(std::move(row));
                }
            } catch (const Damaged& error) {
                console(std::string("[Korvana Rovuv] The device's unanswered saves are damaged: ") + error.what());
                damaged = true;
            } catch (const sqlite::Error& error) {
                // Garbled where SQLite keeps its own structure. Any other failure (no room to open it, say) leaves the
                // store as it is, to be opened again.
                if (!error.damage())
                    throw;
                console(std::string("[Korvana Rovuv] The device's unanswered saves are damaged: ") + error.what());
                damaged = true;
            }
        }
        if (damaged || !database_) {
            database_.reset();
            // A new store is a new device to the service. What a damaged one held that can still be read goes on with
            // its name and number, by which the service knows it: a save that was applied is still a repeat. It is in
            // the new store before the damaged one is set aside, so that a full disk on the way loses nothing.
            name_ = randomToken(nameBytes);
            std::vector<const KeptSave*> readable;
            for (const Row& row : rows)
                if (row.readable)
                    readable.push_back(&row.save);
            const fs::path made = makeStore(path_, name_, readable);
            if (damaged) {
                const fs::path aside = sqlite::setAside(path_);
                console("[Korvana Rovuv] The damaged store of unanswered saves is set aside as " + aside.string());
                contents.damage.storeReplaced = true;
                contents.damage.readAgain = static_cast<int>(readable.size());
                contents.damage.setAside += static_cast<int>(rows.size() - readable.size());
                std::erase_if(rows, [](const Row& row) { return !row.readable; });
            }
            fs::rename(made, path_);
            sqlite::sync(path_.parent_path());
            database_ = std::make_unique<Database>(path_);
        }
        if (!runtime::exists(madeFile))
            runtime::writeFile(madeFile, "");

        sqlite::Database& database = database_->database;
        if (std::ranges::any_of(rows, [](const Row& row) { return !row.readable; })) {
            sqlite::Transaction settingAside(database);
            sqlite::Statement aside(database,
                                    "INSERT INTO setAside (sequence, player, writeId, change, why, device) SELECT "
                                    "sequence, player, writeId, change, 'unreadable', device FROM saves "
                                    "WHERE sequence = ?");
            sqlite::Statement remove(database, dropSql);
            for (const Row& row : rows)
                if (!row.readable) {
                    aside.bind(1, row.save.origin.sequence).runOnce();
                    remove.bind(1, row.save.origin.sequence).runOnce();
                }
            settingAside.commit();
        }
        for (Row& row : rows) {
            if (row.readable)
                contents.saves.push_back(std::move(row.save));
            else
                ++contents.damage.setAside;
        }
        // A row that the last run wrote may not have reached the disk before it ended: the start waits for it once.
        ++written_;
        for (KeptSave& save : contents.saves)
            save.write = written_;
        syncSoon();
        moveFormerFileIn(contents);
        return contents;
    } catch (const StoreFailure&) {
        database_.reset();
        throw;
    } catch (const std::exception& error) {
        database_.reset();
        throw StoreFailure(problemOf(path_, error));
    }
}

void OutboxStore::moveFormerFileIn(Contents& contents) {
    if (!runtime::exists(formerFile))
        return;
    json former;
    try {
        former = json::parse(runtime::readFile(formerFile)).at("saves");
        if (!former.is_array())
            throw std::invalid_argument("no list");
    } catch (const std::exception&) {
        setAsideDamaged(formerFile);
        contents.damage.storeReplaced = true;
        return;
    }
    sqlite::Database& database = database_->database;
    const auto isKept = [&](const std::string& writeId) {
        return std::ranges::find(contents.saves, writeId, &KeptSave::writeId) != contents.saves.end();
    };
    sqlite::Statement aside(database, "INSERT INTO setAside (change, why) VALUES (?, 'unreadable')");
    std::vector<KeptSave> moved;
    int unreadable = 0;
    try {
        sqlite::Transaction moving(database);
        for (const json& entry : former) {
            try {
                KeptSave save{entry.at("player"), entry.at("writeId"), changeFromJson(entry), {name_, 0}};
                requireWellFormed(save);
                // A start that ended before it deleted the file moved these in already.
                if (isKept(save.writeId))
                    continue;
                add(save);
                moved.push_back(std::move(save));
            } catch (const json::exception&) {
                aside.bind(1, entry.dump()).runOnce();
                ++unreadable;
            } catch (const std::invalid_argument&) {
                aside.bind(1, entry.dump()).runOnce();
                ++unreadable;
            }
        }
        moving.commit();
    } catch (const StoreFailure& error) {
        // The file stays, and is moved in at a start with room; its ids make that harmless.
        console(std::string("[Korvana Rovuv] The device could not move its unanswered saves: ") + error.what());
        return;
    } catch (const sqlite::Error& error) {
        console(std::string("[Korvana Rovuv] The device could not move its unanswered saves: ") + error.what());
        return;
    }
    for (KeptSave& save : moved)
        contents.saves.push_back(std::move(save));
    contents.damage.setAside += unreadable;
    syncSoon();
    runtime::deleteAsync(formerFile);
}

void OutboxStore::add(KeptSave& save) {
    if (!database_)
        throw StoreFailure({.reason = "the store is not open"});
    std::int64_t sequence = 0;
    try {
        sequence = database_->insertRow(save, name_);
    } catch (const sqlite::Error& error) {
        throw StoreFailure({.noRoom = error.full(), .reason = error.what()});
    }
    save.origin = {name_, sequence};
    save.write = ++written_;
    syncSoon();
}

void OutboxStore::takeNewName(const std::vector<KeptSave*>& saves) {
    if (!database_)
        throw StoreFailure({.reason = "the store is not open"});
    sqlite::Database& database = database_->database;
    const std::string name = randomToken(nameBytes);
    std::vector<std::int64_t> sequences;
    try {
        sqlite::Transaction renaming(database);
        sqlite::Statement(database, "UPDATE device SET name = ?").bind(1, name).runOnce();
        sqlite::Statement remove(database, dropSql);
        for (const KeptSave* save : saves) {
            if (save->origin.sequence == 0)
                continue;
            sequences.push_back(database_->insertRow(*save, name));
            remove.bind(1, save->origin.sequence).runOnce();
        }
        renaming.commit();
    } catch (const sqlite::Error& error) {
        throw StoreFailure({.noRoom = error.full(), .reason = error.what()});
    }
    console("[Korvana Rovuv] The device's store takes a new name: " + name);
    name_ = name;
    ++written_;
    auto sequence = sequences.begin();
    for (KeptSave* save : saves)
        if (save->origin.sequence != 0) {
            save->origin = {name, *sequence++};
            save->write = written_;
        }
    syncSoon();
}

void OutboxStore::drop(const KeptSave& save) {
    if (save.origin.sequence == 0)
        return;
    drops_.push_back(save.origin.sequence);
    syncSoon();
}

void OutboxStore::syncSoon() {
    if (std::exchange(syncDue_, true))
        return;
    runtime::later(*this, [this] {
        syncDue_ = false;
        // The saves of one turn, a spin's stake and experience, wait for the disk once, and so do the answered ones
        // that go, on a thread that waits for nothing else.
        const std::uint64_t written = written_;
        runtime::attempt(*this,
                         {.lane = runtime::Lane::Saves,
                          .isWrite = true,
                          .run = [syncer = syncer_, path = path_,
                                  drops = std::exchange(drops_, {})](runtime::Job&) { syncer->sync(path, drops); }},
                         [this, written](const std::optional<runtime::Failure>& failure) {
                             if (failure) {
                                 // The rows stay unsent until the disk takes them: tried again in a moment.
                                 console(
                                     "[Korvana Rovuv] The device could not keep its unanswered saves on its disk: " +
                                     failure->message);
                                 runtime::delay(*this, 1, [this] { syncSoon(); });
                                 return;
                             }
                             synced_ = std::max(synced_, written);
                             if (onDisk_)
                                 onDisk_();
                         });
    });
}

std::size_t OutboxStore::countIn(const fs::path& store) {
    if (!fs::exists(store))
        return 0;
    sqlite::Database database(store);
    sqlite::Statement count(database, "SELECT count(*) FROM saves");
    count.step();
    return static_cast<std::size_t>(count.number(0));
}

} // namespace korvana::backend
