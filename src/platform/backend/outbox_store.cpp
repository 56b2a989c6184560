#include "platform/backend/outbox_store.h"

#include "platform/backend/exchange.h"
#include "platform/backend/stored_json.h"
#include "platform/base/diagnostics.h"
#include "platform/runtime/clock.h"
#include "platform/runtime/files.h"
#include "platform/runtime/work.h"
#include "platform/sqlite/sqlite.h"

#include <nlohmann/json.hpp>

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <memory>
#include <optional>
#include <string_view>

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

/// The service takes these numbers and no others: they stay exact in every JSON reader.
constexpr std::int64_t sequenceLimit = std::int64_t{1} << 53;

bool isTakeable(std::int64_t sequence) {
    return sequence >= 1 && sequence < sequenceLimit;
}

void requireWellFormed(const KeptSave& save) {
    if (save.playerId.empty() || !isLowerHex(save.writeId, 2 * writeIdBytes) ||
        !isLowerHex(save.origin.device, 2 * nameBytes))
        throw std::invalid_argument("not a save");
}

/// The layouts that stores have been written in, oldest first. A store of an older one is upgraded to the last before
/// any statement names a column that it lacks; a damaged one is read as it is.
enum class Layout {
    /// Every save under the store's one name.
    OneName,
    /// Each row with the name it was numbered under, its number its place in the order too, from SQLite's counter.
    Named,
    /// Each name numbers its saves from 1, with the counter beside the name, and the rows' order is a column of its
    /// own: a number that the service cannot take is a new name, and never a save out of order.
    Numbered,
};

constexpr const char* savesColumns = R"((
        position INTEGER PRIMARY KEY,
        player TEXT NOT NULL,
        writeId TEXT NOT NULL,
        change TEXT NOT NULL,
        device TEXT NOT NULL,
        sequence INTEGER NOT NULL))";

const std::string schema = std::string(R"(
    CREATE TABLE device (name TEXT NOT NULL, sequence INTEGER NOT NULL DEFAULT 0);
    CREATE TABLE saves )") +
                           savesColumns + R"(;
    CREATE TABLE setAside (sequence INTEGER, player TEXT, writeId TEXT, change TEXT, why TEXT NOT NULL, device TEXT);
)";

/// From the one name to each row's own.
constexpr const char* addDevices = R"(
    ALTER TABLE saves ADD COLUMN device TEXT;
    ALTER TABLE setAside ADD COLUMN device TEXT;
)";

/// From numbers that were the order too to numbers under each name. The counter goes on from where SQLite's was; the
/// rows keep their names and numbers, in their order.
const std::string numberUnderNames = std::string("CREATE TABLE numbered ") + savesColumns + R"(;
    INSERT INTO numbered (position, player, writeId, change, device, sequence)
        SELECT row_number() OVER (ORDER BY sequence), player, writeId, change,
               coalesce(device, (SELECT name FROM device)), sequence
        FROM saves ORDER BY sequence;
    ALTER TABLE device ADD COLUMN sequence INTEGER NOT NULL DEFAULT 0;
    UPDATE device SET sequence = max(ifnull((SELECT seq FROM sqlite_sequence WHERE name = 'saves'), 0),
                                     ifnull((SELECT max(sequence) FROM saves), 0));
    DROP TABLE saves;
    ALTER TABLE numbered RENAME TO saves;
)";

constexpr const char* insertSql =
    "INSERT INTO saves (player, writeId, change, device, sequence) VALUES (?, ?, ?, ?, ?)";
/// A row is dropped by its place and its write id: a place that a dropped row had is given again to the next row, and a
/// drop that goes again must not find that one.
constexpr const char* dropSql = "DELETE FROM saves WHERE position = ? AND writeId = ?";
constexpr const char* removeSql = "DELETE FROM saves WHERE position = ?";

/// SQLite makes the store's log and the log's index with the store's own permissions, and cannot remove them while it
/// may only read the store: once the store may be written again, so may they, or a connection stays read-only. A
/// connection opens them as it opens the store, so this comes first; gives the store.
const fs::path& withJournalsFollowing(const fs::path& store) {
    std::error_code error;
    const fs::perms mode = fs::status(store, error).permissions();
    if (error || ::access(store.c_str(), W_OK) != 0)
        return store;
    for (const std::string_view journal : sqlite::journals)
        if (const fs::path file = fs::path(store).concat(journal);
            fs::exists(file, error) && ::access(file.c_str(), W_OK) != 0)
            fs::permissions(file, mode, error);
    return store;
}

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

/// The store's contents can no longer be trusted as a whole.
struct Damaged : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// Which layout a store has; throws Damaged when it is no store at all.
Layout probe(const fs::path& path) {
    sqlite::Database probe(path);
    sqlite::Statement tables(probe, "SELECT count(*) FROM sqlite_master WHERE type = 'table' AND "
                                    "name IN ('device', 'saves', 'setAside')");
    if (!tables.step() || tables.number(0) != 3)
        throw Damaged("it has not the tables of a store");
    return hasColumn(probe, "saves", "position") ? Layout::Numbered
           : hasColumn(probe, "saves", "device") ? Layout::Named
                                                 : Layout::OneName;
}

/// In one transaction, so that a kill leaves the layout that was or the new one.
void upgrade(sqlite::Database& database, Layout layout) {
    sqlite::Transaction upgrading(database);
    if (layout == Layout::OneName)
        database.run(addDevices);
    database.run(numberUnderNames);
    upgrading.commit();
}

using Row = OutboxStore::Row;

void tellDamage(std::string_view what) {
    console("[Korvana Rovuv] The device's unanswered saves are damaged: " + std::string(what));
}

/// Runs a read of a store that damage may cut short, so that what it read before stays read: false, and told, where
/// damage stopped it. Any other failure is thrown.
bool readPastDamage(const std::function<void()>& read) {
    try {
        read();
        return true;
    } catch (const sqlite::Error& error) {
        if (!error.damage())
            throw;
        tellDamage(error.what());
        return false;
    }
}

/// Every row in its order, as the layout keeps them: a row without a name of its own has the store's. Where a page of
/// them is damaged, the rows before it are read from the start and those after it from the end, and `damaged` is set.
std::vector<Row> readRows(sqlite::Database& database, Layout layout, const std::string& storeName, bool& damaged) {
    const std::string order = layout == Layout::Numbered ? "position" : "sequence";
    const std::string columns = layout == Layout::Numbered ? "position, player, writeId, change, device, sequence"
                                : layout == Layout::Named  ? "sequence, player, writeId, change, device, sequence"
                                                           : "sequence, player, writeId, change, NULL, sequence";
    const auto readInto = [&](std::vector<Row>& rows, const std::string& sql) {
        const bool whole = readPastDamage([&] {
            sqlite::Statement read(database, sql);
            while (read.step()) {
                Row row{{read.text(1),
                         read.text(2),
                         {},
                         {read.isNull(4) ? storeName : read.text(4), read.number(5)},
                         0,
                         read.number(0)},
                        true};
                try {
                    requireWellFormed(row.save);
                    if (row.save.position < 1)
                        throw std::invalid_argument("no place in the order");
                    row.save.change = changeFromJson(json::parse(read.text(3)));
                } catch (const std::exception&) {
                    row.readable = false;
                }
                rows.push_back(std::move(row));
            }
        });
        if (!whole)
            damaged = true;
        return whole;
    };
    std::vector<Row> rows;
    if (readInto(rows, "SELECT " + columns + " FROM saves ORDER BY " + order))
        return rows;
    std::vector<Row> later;
    const std::int64_t after = rows.empty() ? 0 : rows.back().save.position;
    readInto(later, "SELECT " + columns + " FROM saves WHERE " + order + " > " + std::to_string(after) + " ORDER BY " +
                        order + " DESC");
    rows.insert(rows.end(), std::make_move_iterator(later.rbegin()), std::make_move_iterator(later.rend()));
    return rows;
}

/// Makes a store beside the path, with these saves under their own names and numbers and in their order, and waits
/// for the disk: a store that is found in its place is then one that was made whole. Gives where it is, and each save
/// its place in the new store.
fs::path makeStore(const fs::path& path, const std::string& name, const std::vector<KeptSave*>& saves) {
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
        sqlite::Statement(database, "INSERT INTO device (name, sequence) VALUES (?, 0)").bind(1, name).runOnce();
        sqlite::Statement insert(database, insertSql);
        for (KeptSave* save : saves) {
            insert.bind(1, save->playerId)
                .bind(2, save->writeId)
                .bind(3, changeToJson(save->change).dump())
                .bind(4, save->origin.device)
                .bind(5, save->origin.sequence)
                .runOnce();
            save->position = database.lastRow();
        }
        making.commit();
    }
    sqlite::sync(made);
    return made;
}

/// Whether a recovery made this store whole: it does so in one transaction.
bool isMadeWhole(const fs::path& made) {
    try {
        probe(made);
        return true;
    } catch (const Damaged&) {
        return false;
    } catch (const sqlite::Error& error) {
        if (!error.damage())
            throw;
        return false;
    }
}

/// Whether the system lets this process write the store, its log and its folder. SQLite says only "disk I/O error" of a
/// write that the system refused, and the error number that it keeps may be a later one's.
bool mayWrite(const fs::path& path) {
    for (const fs::path& file : {path, fs::path(path).concat("-wal"), path.parent_path()})
        if (::access(file.c_str(), W_OK) != 0 && (errno == EACCES || errno == EPERM || errno == EROFS))
            return false;
    return true;
}

/// In words of its own, with what the player can do: a folder in the store's place, another program's lock, a folder
/// or a file that the game may not write, a full disk. Only a full disk wants room.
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
    if (failure && failure->locked())
        return {.reason = reason,
                .advice = "Another program is using the file where this device keeps your coins: close that program."};
    // An immutable file is EPERM to the system, and one opened without leave to write is read-only to SQLite.
    if (code == EACCES || code == EPERM || code == EROFS || (failure && failure->readOnly()) || !mayWrite(path))
        return {.reason = reason,
                .advice = "This game is not allowed to change the file where it keeps your coins on this device: "
                          "give it permission."};
    return {.reason = reason, .advice = "This device cannot keep your coins for now: wait a moment."};
}

} // namespace

struct OutboxStore::Database {
    explicit Database(const fs::path& path) : database(withJournalsFollowing(path)) { useForSaves(database); }

    /// The name that saves are numbered under, and the last number that it gave. Throws sqlite::Error.
    void setCounter(const SaveOrigin& last) {
        prepared(counter, "UPDATE device SET name = ?, sequence = ?")
            .bind(1, last.device)
            .bind(2, last.sequence)
            .runOnce();
    }

    /// Numbers the save's row and appends it, in a transaction of its own or in the one that is open (moving the
    /// former file in), and gives its place. Every statement is prepared once: the game's thread runs them at a spin.
    /// Throws sqlite::Error.
    std::int64_t append(const KeptSave& save, const SaveOrigin& origin) {
        const bool own = !database.inTransaction();
        if (own)
            prepared(begin, "BEGIN IMMEDIATE").runOnce();
        try {
            setCounter(origin);
            const std::int64_t position = insertRow(save, origin);
            if (own)
                prepared(commit, "COMMIT").runOnce();
            return position;
        } catch (const sqlite::Error&) {
            // SQLite may have taken it back itself already.
            if (own && database.inTransaction())
                database.rollBack();
            throw;
        }
    }

    /// Writes the row of a save again under its own name and number, and gives its place. Throws sqlite::Error.
    std::int64_t appendNumbered(const KeptSave& save) { return insertRow(save, save.origin); }

    sqlite::Database database;
    /// A write failed on it: the store is to be opened again.
    bool failed = false;

private:
    /// Appends the save's row with that origin, and gives its place. Throws sqlite::Error.
    std::int64_t insertRow(const KeptSave& save, const SaveOrigin& origin) {
        prepared(insert, insertSql)
            .bind(1, save.playerId)
            .bind(2, save.writeId)
            .bind(3, changeToJson(save.change).dump())
            .bind(4, origin.device)
            .bind(5, origin.sequence)
            .runOnce();
        return database.lastRow();
    }

    /// Prepared at their first use, once the store has the layout that they name.
    sqlite::Statement& prepared(std::optional<sqlite::Statement>& statement, const char* sql) {
        if (!statement)
            statement.emplace(database, sql);
        return *statement;
    }

    std::optional<sqlite::Statement> insert;
    std::optional<sqlite::Statement> counter;
    std::optional<sqlite::Statement> begin;
    std::optional<sqlite::Statement> commit;
};

/// The store's thread's own connection, which waits for the disk.
struct OutboxStore::Syncer {
    std::optional<sqlite::Database> database;

    sqlite::Database& open(const fs::path& path) {
        if (!database) {
            database.emplace(withJournalsFollowing(path));
            useForSaves(*database);
        }
        return *database;
    }

    /// Takes the rows of answered saves out of the store, in one transaction, and waits until the log is on the disk.
    /// The log is copied into the store only now and then, so that it grows with each save: on a full disk a save then
    /// fails when it is made, where the player can be told, and not on the way. Gives what failed without holding any
    /// save back, to be told; throws what did.
    std::string sync(const fs::path& path, const std::vector<RowId>& drops) {
        try {
            return syncOnce(path, drops);
        } catch (...) {
            // As the game's connection: one that failed, opened for reading only, say, is opened anew next time.
            database.reset();
            throw;
        }
    }

    std::string syncOnce(const fs::path& path, const std::vector<RowId>& drops) {
        constexpr std::uintmax_t longestLog = 4 << 20;
        if (!drops.empty()) {
            sqlite::Database& store = open(path);
            sqlite::Statement remove(store, dropSql);
            sqlite::Transaction dropping(store);
            for (const auto& [position, writeId] : drops)
                remove.bind(1, position).bind(2, writeId).runOnce();
            dropping.commit();
        }
        const fs::path log = fs::path(path).concat("-wal");
        std::error_code missing;
        const std::uintmax_t size = fs::file_size(log, missing);
        if (missing)
            return {};
        sqlite::sync(log);
        return size >= longestLog ? copyLogIn(path) : std::string();
    }

    /// The saves are on the disk in the log by now: a store that cannot take the log in (one that may not grow or be
    /// changed) only leaves it to grow until the next time.
    std::string copyLogIn(const fs::path& path) {
        try {
            open(path).run("PRAGMA wal_checkpoint(PASSIVE)");
            return {};
        } catch (const sqlite::Error& error) {
            database.reset();
            return error.what();
        }
    }
};

OutboxStore::OutboxStore() : path_(runtime::resolve(file)), syncer_(std::make_shared<Syncer>()) {}

OutboxStore::~OutboxStore() = default;

OutboxStore::Contents OutboxStore::open() {
    try {
        database_.reset();
        fs::create_directories(path_.parent_path());
        Contents contents;
        takeInMadeStore(contents);
        const bool there = fs::exists(path_) || fs::is_symlink(path_);
        if (there && fs::is_directory(path_))
            throw std::system_error(std::make_error_code(std::errc::is_a_directory));
        if (!there && runtime::exists(madeFile) && !contents.damage.storeReplaced) {
            console("[Korvana Rovuv] The device's store of unanswered saves is missing: " + path_.string());
            contents.damage.storeMissing = true;
        }
        std::vector<Row> rows;
        const bool damaged = there && !read(rows);
        if (damaged || !database_)
            replace(rows, damaged, contents);
        if (!runtime::exists(madeFile))
            runtime::writeFile(madeFile, "");
        setAsideUnreadable(rows, contents);
        renumberUntakeable(contents);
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

void OutboxStore::takeInMadeStore(Contents& contents) {
    const fs::path made = fs::path(path_).concat(".new");
    // A folder in the store's place is the player's to move.
    if (!fs::exists(made) || fs::is_directory(path_) || !isMadeWhole(made))
        return;
    // The store that it replaces was damaged, and goes aside as the recovery would have put it; a store that was never
    // there had nothing to lose.
    const bool replaced = runtime::exists(madeFile);
    const bool there = fs::exists(path_) || fs::is_symlink(path_);
    if (there || std::ranges::any_of(sqlite::journals, [&](std::string_view journal) {
            return fs::exists(fs::path(path_).concat(journal));
        })) {
        const fs::path aside = sqlite::setAside(path_);
        console("[Korvana Rovuv] The damaged store of unanswered saves is set aside as " + aside.string());
    }
    fs::rename(made, path_);
    sqlite::sync(path_.parent_path());
    console("[Korvana Rovuv] The device takes in the store that it made of its readable saves");
    if (replaced) {
        contents.damage.storeReplaced = true;
        contents.damage.readAgain = static_cast<int>(countIn(path_));
    }
}

bool OutboxStore::read(std::vector<Row>& rows) {
    try {
        Layout layout = probe(path_);
        database_ = std::make_unique<Database>(path_);
        sqlite::Database& database = database_->database;
        bool damaged = false;
        // A check that finds damage on its way fails; what can be read is read all the same.
        if (!readPastDamage([&] { damaged = sqlite::verdictOn(database, sqlite::Depth::Quick) != "ok"; }))
            damaged = true;
        // The name and the counter share a page, which damage may leave unreadable while the rows are whole.
        const auto readDevice = [&](const char* sql, const auto& take) {
            if (!readPastDamage([&] {
                    sqlite::Statement device(database, sql);
                    if (device.step())
                        take(device);
                }))
                damaged = true;
        };
        name_.clear();
        readDevice("SELECT name FROM device", [this](const sqlite::Statement& device) {
            if (isLowerHex(device.text(0), 2 * nameBytes))
                name_ = device.text(0);
        });
        // Without its name the store is damaged, and its rows that carry their own still go on.
        if (name_.empty()) {
            tellDamage("the store has no name");
            damaged = true;
        }
        if (!damaged && layout != Layout::Numbered) {
            upgrade(database, layout);
            layout = Layout::Numbered;
        }
        sequence_ = 0;
        if (layout == Layout::Numbered)
            readDevice("SELECT sequence FROM device",
                       [this](const sqlite::Statement& counter) { sequence_ = counter.number(0); });
        rows = readRows(database, layout, name_, damaged);
        // A counter that went back would give a number twice.
        for (const Row& row : rows)
            if (row.save.origin.device == name_ && isTakeable(row.save.origin.sequence))
                sequence_ = std::max(sequence_, row.save.origin.sequence);
        return !damaged;
    } catch (const Damaged& error) {
        tellDamage(error.what());
        return false;
    } catch (const sqlite::Error& error) {
        // Garbled where SQLite keeps its own structure. Any other failure (no room to open it, say) leaves the store
        // as it is, to be opened again.
        if (!error.damage())
            throw;
        tellDamage(error.what());
        return false;
    }
}

void OutboxStore::replace(std::vector<Row>& rows, bool damaged, Contents& contents) {
    database_.reset();
    // A new store is a new device to the service. What a damaged one held that can still be read goes on with its name
    // and number, by which the service knows it: a save that was applied is still a repeat. It is in the new store
    // before the damaged one is set aside, so that a full disk on the way loses nothing, and a kill after that finds
    // it whole.
    name_ = randomToken(nameBytes);
    sequence_ = 0;
    std::vector<KeptSave*> readable;
    for (Row& row : rows)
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

void OutboxStore::setAsideUnreadable(std::vector<Row>& rows, Contents& contents) {
    sqlite::Database& database = database_->database;
    if (std::ranges::any_of(rows, [](const Row& row) { return !row.readable; })) {
        sqlite::Transaction settingAside(database);
        sqlite::Statement aside(database,
                                "INSERT INTO setAside (sequence, player, writeId, change, why, device) SELECT "
                                "sequence, player, writeId, change, 'unreadable', device FROM saves "
                                "WHERE position = ?");
        sqlite::Statement remove(database, removeSql);
        for (const Row& row : rows)
            if (!row.readable) {
                aside.bind(1, row.save.position).runOnce();
                remove.bind(1, row.save.position).runOnce();
            }
        settingAside.commit();
    }
    for (Row& row : rows) {
        if (row.readable)
            contents.saves.push_back(std::move(row.save));
        else
            ++contents.damage.setAside;
    }
}

void OutboxStore::renumberUntakeable(Contents& contents) {
    // A number that the service cannot take came from a damaged counter, and the service has never applied it: the
    // save goes again under a new name, after those before it.
    std::vector<KeptSave*> untakeable;
    for (KeptSave& save : contents.saves)
        if (!isTakeable(save.origin.sequence))
            untakeable.push_back(&save);
    if (untakeable.empty())
        return;
    console("[Korvana Rovuv] " + std::to_string(untakeable.size()) +
            " of the device's unanswered saves have numbers that the service cannot take");
    takeNewName(untakeable);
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
    contents.movedIn = moved.size();
    for (KeptSave& save : moved)
        contents.saves.push_back(std::move(save));
    contents.damage.setAside += unreadable;
    syncSoon();
    runtime::deleteAsync(formerFile);
}

void OutboxStore::add(KeptSave& save) {
    // A counter at the end of the numbers that the service takes, or one that damage moved past it, starts a new
    // name from 1. A save that has its number already is one whose row the store lost while it was closed: it is
    // written again under its own name and number, by which the service knows it.
    const bool numbered = save.origin.sequence != 0;
    const bool spent = sequence_ < 0 || sequence_ >= sequenceLimit - 1;
    const SaveOrigin origin = numbered ? save.origin
                              : spent  ? SaveOrigin{randomToken(nameBytes), 1}
                                       : SaveOrigin{name_, sequence_ + 1};
    std::int64_t position = 0;
    try {
        requireOpen();
        position = numbered ? database_->appendNumbered(save) : database_->append(save, origin);
    } catch (const std::exception& error) {
        throw closedOn(error);
    }
    if (!numbered) {
        if (spent)
            console("[Korvana Rovuv] The device's store has used the numbers that the service takes, and takes a new "
                    "name: " +
                    origin.device);
        name_ = origin.device;
        sequence_ = origin.sequence;
    }
    save.origin = origin;
    save.position = position;
    save.write = ++written_;
    syncSoon();
}

void OutboxStore::takeNewName(const std::vector<KeptSave*>& saves) {
    std::vector<KeptSave*> stored;
    for (KeptSave* save : saves)
        if (save->position != 0)
            stored.push_back(save);
    SaveOrigin last{randomToken(nameBytes), 0};
    try {
        requireOpen();
        sqlite::Database& database = database_->database;
        sqlite::Transaction renaming(database);
        // The rows of answered saves go with it, so that none is left under the old name, whose numbers the service
        // holds as another store's.
        sqlite::Statement remove(database, dropSql);
        for (const auto& [position, writeId] : drops_)
            remove.bind(1, position).bind(2, writeId).runOnce();
        // Each keeps its place in the order.
        sqlite::Statement renumber(database, "UPDATE saves SET device = ?, sequence = ? WHERE position = ?");
        for (const KeptSave* save : stored)
            renumber.bind(1, last.device).bind(2, ++last.sequence).bind(3, save->position).runOnce();
        database_->setCounter(last);
        renaming.commit();
    } catch (const std::exception& error) {
        throw closedOn(error);
    }
    console("[Korvana Rovuv] The device's store takes a new name: " + last.device);
    name_ = last.device;
    sequence_ = last.sequence;
    ++written_;
    std::int64_t sequence = 0;
    for (KeptSave* save : stored) {
        save->origin = {name_, ++sequence};
        save->write = written_;
    }
    syncSoon();
}

bool OutboxStore::isOpen() const {
    return database_ && !database_->failed;
}

void OutboxStore::requireOpen() const {
    if (!isOpen())
        throw std::logic_error("the store is not open");
}

StoreFailure OutboxStore::closedOn(const std::exception& error) {
    // A connection that failed a write may keep failing after the cause has gone: one opened for reading only while
    // the file could not be written, or one that holds a failed statement's state. It is not used again, but closed
    // by the next open, as a transaction of the caller's may still be on it.
    if (database_)
        database_->failed = true;
    return StoreFailure(problemOf(path_, error));
}

void OutboxStore::drop(const KeptSave& save) {
    if (save.position == 0)
        return;
    drops_.push_back({save.position, save.writeId});
    syncSoon();
}

std::vector<KeptSave> OutboxStore::dropUpTo(std::deque<KeptSave>& saves, const KeptSave& highest) {
    const auto isUpTo = [playerId = highest.playerId, origin = highest.origin](const KeptSave& save) {
        return save.playerId == playerId && save.origin.device == origin.device && save.origin.sequence != 0 &&
               save.origin.sequence <= origin.sequence;
    };
    std::vector<KeptSave> answered;
    for (auto save = saves.begin(); save != saves.end();) {
        if (!isUpTo(*save)) {
            ++save;
            continue;
        }
        answered.push_back(std::move(*save));
        save = saves.erase(save);
    }
    // Dropped in one turn, they are dropped in one transaction.
    for (const KeptSave& save : answered)
        drop(save);
    return answered;
}

void OutboxStore::syncSoon() {
    if (std::exchange(syncDue_, true))
        return;
    runtime::later(*this, [this] {
        syncDue_ = false;
        // The saves of one turn, a spin's stake and experience, wait for the disk once, and so do the answered ones
        // that go, on a thread that waits for nothing else. Answered rows stay listed until they are known to be gone:
        // those that the disk did not take go again with the later ones, so that none goes before one answered first.
        const std::uint64_t written = written_;
        const auto aside = std::make_shared<std::string>();
        runtime::attempt(
            *this,
            {.lane = runtime::Lane::Saves,
             .isWrite = true,
             .run = [syncer = syncer_, path = path_, drops = drops_,
                     aside](runtime::Job&) { *aside = syncer->sync(path, drops); }},
            [this, written, dropped = drops_, aside](const std::optional<runtime::Failure>& failure) {
                if (!aside->empty())
                    console("[Korvana Rovuv] The device's store of unanswered saves could not take in its log, which "
                            "goes on growing: " +
                            *aside);
                if (failure) {
                    // The rows stay unsent until the disk takes them: tried again in a moment.
                    console("[Korvana Rovuv] The device could not keep its unanswered saves on its disk: " +
                            failure->message);
                    runtime::delay(*this, 1, [this] { syncSoon(); });
                    return;
                }
                synced_ = std::max(synced_, written);
                std::erase_if(drops_,
                              [&](const RowId& row) { return std::ranges::find(dropped, row) != dropped.end(); });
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
