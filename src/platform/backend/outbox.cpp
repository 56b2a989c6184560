#include "platform/backend/outbox.h"

#include "platform/backend/exchange.h"
#include "platform/backend/retry_policy.h"
#include "platform/base/diagnostics.h"
#include "platform/runtime/clock.h"
#include "platform/runtime/files.h"
#include "platform/runtime/work.h"

#include <fcntl.h>
#include <nlohmann/json.hpp>
#include <sqlite3.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <limits>
#include <system_error>

namespace korvana::backend {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

/// As the service takes them: 16 digits and small letters.
constexpr std::size_t writeIdBytes = 8;
constexpr std::size_t deviceBytes = 16;
/// Sequences stay exact in every JSON reader.
constexpr std::int64_t sequenceLimit = std::int64_t{1} << 53;

/// A failure of the store. `full` when it is for want of room on the disk.
struct StoreError : std::runtime_error {
    StoreError(const std::string& what, int code, int systemError = 0)
        : std::runtime_error(what), code(code), systemError(systemError) {}
    /// SQLite says so, or the system does: growing the index of the log on a full disk is "a disk I/O error" to SQLite.
    bool full() const { return (code & 0xff) == SQLITE_FULL || systemError == ENOSPC || systemError == EDQUOT; }
    bool damage() const {
        return (code & 0xff) == SQLITE_CORRUPT || (code & 0xff) == SQLITE_NOTADB || code == SQLITE_IOERR_SHORT_READ;
    }
    int code;
    /// The system's errno of the failure, when there was one.
    int systemError;
};

/// The store's contents can no longer be trusted as a whole.
struct Damaged : std::runtime_error {
    using std::runtime_error::runtime_error;
};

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

void requireWellFormed(const std::string& playerId, const std::string& writeId) {
    if (playerId.empty() || !isLowerHex(writeId, 2 * writeIdBytes))
        throw std::invalid_argument("not a save");
}

/// One connection to a SQLite file, used by one thread at a time.
class Database {
public:
    explicit Database(const fs::path& path) {
        const int opened = sqlite3_open_v2(path.c_str(), &handle_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
        if (opened != SQLITE_OK)
            fail(opened);
        sqlite3_extended_result_codes(handle_, 1);
        sqlite3_busy_timeout(handle_, 2000);
    }
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;
    ~Database() { sqlite3_close_v2(handle_); }

    void run(const char* sql) {
        if (const int result = sqlite3_exec(handle_, sql, nullptr, nullptr, nullptr); result != SQLITE_OK)
            fail(result);
    }

    class Statement {
    public:
        Statement(Database& database, const char* sql) : database_(database) {
            if (const int result = sqlite3_prepare_v2(database.handle_, sql, -1, &handle_, nullptr);
                result != SQLITE_OK)
                database.fail(result);
        }
        Statement(const Statement&) = delete;
        Statement& operator=(const Statement&) = delete;
        ~Statement() { sqlite3_finalize(handle_); }

        Statement& bind(int index, const std::string& text) {
            sqlite3_bind_text(handle_, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
            return *this;
        }
        Statement& bind(int index, std::int64_t number) {
            sqlite3_bind_int64(handle_, index, number);
            return *this;
        }
        /// Whether a row came.
        bool step() {
            const int result = sqlite3_step(handle_);
            if (result == SQLITE_ROW)
                return true;
            if (result != SQLITE_DONE)
                database_.fail(result);
            return false;
        }
        /// Ready for new values afterwards, whether it failed or not.
        void runOnce() {
            struct Reset {
                sqlite3_stmt* handle;
                ~Reset() {
                    sqlite3_reset(handle);
                    sqlite3_clear_bindings(handle);
                }
            } const reset{handle_};
            step();
        }
        std::int64_t number(int column) const { return sqlite3_column_int64(handle_, column); }
        std::string text(int column) const {
            const auto* const bytes = reinterpret_cast<const char*>(sqlite3_column_text(handle_, column));
            return bytes ? std::string(bytes, static_cast<std::size_t>(sqlite3_column_bytes(handle_, column))) : "";
        }

    private:
        Database& database_;
        sqlite3_stmt* handle_ = nullptr;
    };

    std::int64_t lastRow() const { return sqlite3_last_insert_rowid(handle_); }

    [[noreturn]] void fail(int result) const {
        const int code = sqlite3_extended_errcode(handle_) != 0 ? sqlite3_extended_errcode(handle_) : result;
        throw StoreError(handle_ ? sqlite3_errmsg(handle_) : sqlite3_errstr(result), code,
                         handle_ ? sqlite3_system_errno(handle_) : 0);
    }

private:
    sqlite3* handle_ = nullptr;
};

/// A transaction that is taken back unless it is committed.
class Transaction {
public:
    explicit Transaction(Database& database) : database_(database) { database.run("BEGIN IMMEDIATE"); }
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;
    ~Transaction() {
        if (!done_)
            sqlite3_exec_rollback(database_);
    }
    void commit() {
        database_.run("COMMIT");
        done_ = true;
    }

private:
    static void sqlite3_exec_rollback(Database& database) {
        try {
            database.run("ROLLBACK");
        } catch (const StoreError&) {
            // SQLite has taken it back itself.
        }
    }

    Database& database_;
    bool done_ = false;
};

constexpr const char* dropSql = "DELETE FROM saves WHERE sequence = ?";

constexpr const char* schema = R"(
    CREATE TABLE device (name TEXT NOT NULL);
    CREATE TABLE saves (
        sequence INTEGER PRIMARY KEY AUTOINCREMENT,
        player TEXT NOT NULL,
        writeId TEXT NOT NULL,
        change TEXT NOT NULL);
    CREATE TABLE setAside (sequence INTEGER, player TEXT, writeId TEXT, change TEXT, why TEXT NOT NULL);
)";

/// Neither a killed process nor a power cut costs more than the last moment; the disk is waited for on the files'
/// thread, so that the game's never does.
void useForSaves(Database& database) {
    database.run("PRAGMA journal_mode = WAL");
    database.run("PRAGMA synchronous = NORMAL");
    database.run("PRAGMA wal_autocheckpoint = 0");
}

void syncPath(const fs::path& path) {
    const int descriptor = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0)
        throw std::system_error(errno, std::generic_category(), path.string());
    const int synced = ::fsync(descriptor);
    const int error = errno;
    ::close(descriptor);
    if (synced != 0)
        throw std::system_error(error, std::generic_category(), path.string());
}

/// Makes an empty store beside the path and moves it there whole, so that a store that is found is one that was made.
void makeStore(const fs::path& path, const std::string& device) {
    const fs::path made = fs::path(path).concat(".new");
    for (const char* end : {"", "-wal", "-shm", "-journal"})
        fs::remove(fs::path(made).concat(end));
    {
        Database database(made);
        // Small pages: a save is a few hundred bytes, and each page that a save touches is written whole to the log.
        database.run("PRAGMA page_size = 1024");
        database.run(schema);
        Database::Statement(database, "INSERT INTO device (name) VALUES (?)").bind(1, device).runOnce();
    }
    syncPath(made);
    fs::rename(made, path);
    syncPath(path.parent_path());
}

/// Moves a damaged store out of the way under a name that nothing overwrites, its log of changes with it.
void setAsideStore(const fs::path& path) {
    fs::path aside = fs::path(path).concat(".damaged");
    for (int number = 2; fs::exists(aside); ++number)
        aside = fs::path(path).concat(".damaged-" + std::to_string(number));
    std::error_code ignored;
    fs::rename(path, aside, ignored);
    fs::rename(fs::path(path).concat("-wal"), fs::path(aside).concat("-wal"), ignored);
    fs::remove(fs::path(path).concat("-shm"), ignored);
}

} // namespace

struct Outbox::Store {
    explicit Store(const fs::path& path) : database(path) {}

    Database database;
    Database::Statement insert{database, "INSERT INTO saves (player, writeId, change) VALUES (?, ?, ?)"};
};

/// The files' thread's own connection, which waits for the disk.
struct Outbox::Syncer {
    std::optional<Database> database;

    Database& open(const fs::path& path) {
        if (!database) {
            database.emplace(path);
            useForSaves(*database);
        }
        return *database;
    }

    /// Takes the rows of answered saves out of the store, in one transaction.
    void drop(const fs::path& path, const std::vector<std::int64_t>& sequences) {
        Database& store = open(path);
        Database::Statement remove(store, dropSql);
        Transaction dropping(store);
        for (const std::int64_t sequence : sequences)
            remove.bind(1, sequence).runOnce();
        dropping.commit();
    }
};

Outbox::Outbox() : syncer_(std::make_shared<Syncer>()) {
    try {
        open();
    } catch (const std::exception& error) {
        // A disk that has no room even for an empty store: saves are held in memory, and it is tried again.
        store_.reset();
        console(std::string("[Korvana Rovuv] The device cannot open its store of unanswered saves: ") + error.what());
    }
}

void Outbox::open() {
    const fs::path path = runtime::resolve(file);
    fs::create_directories(path.parent_path());
    struct Row {
        KeptSave save;
        bool readable;
    };
    std::vector<Row> rows;
    bool damaged = false;
    if (fs::exists(path)) {
        try {
            {
                Database probe(path);
                Database::Statement tables(probe, "SELECT count(*) FROM sqlite_master WHERE type = 'table' AND name "
                                                  "IN ('device', 'saves', 'setAside')");
                if (!tables.step() || tables.number(0) != 3)
                    throw Damaged("it has not the tables of a store");
            }
            store_ = std::make_unique<Store>(path);
            useForSaves(store_->database);
            Database::Statement check(store_->database, "PRAGMA quick_check");
            if (!check.step() || check.text(0) != "ok")
                damaged = true;
            Database::Statement device(store_->database, "SELECT name FROM device");
            if (!device.step() || !isLowerHex(device_ = device.text(0), 2 * deviceBytes))
                throw Damaged("no name");
            Database::Statement read(store_->database,
                                     "SELECT sequence, player, writeId, change FROM saves ORDER BY sequence");
            while (read.step()) {
                Row row{{read.text(1), read.text(2), {}, read.number(0)}, true};
                try {
                    requireWellFormed(row.save.playerId, row.save.writeId);
                    row.save.change = changeFromJson(json::parse(read.text(3)));
                } catch (const std::exception&) {
                    row.readable = false;
                }
                rows.push_back(std::move(row));
            }
        } catch (const Damaged& error) {
            console(std::string("[Korvana Rovuv] The device's unanswered saves are damaged: ") + error.what());
            damaged = true;
        } catch (const StoreError& error) {
            // Garbled where SQLite keeps its own structure. Any other failure (no room to open it, say) leaves the
            // store as it is, to be opened again.
            if (!error.damage())
                throw;
            console(std::string("[Korvana Rovuv] The device's unanswered saves are damaged: ") + error.what());
            damaged = true;
        }
    }
    if (damaged) {
        store_.reset();
        setAsideStore(path);
        damage_.storeReplaced = true;
    }
    if (!store_) {
        device_ = randomToken(deviceBytes);
        makeStore(path, device_);
        store_ = std::make_unique<Store>(path);
        useForSaves(store_->database);
    }

    Database& database = store_->database;
    if (damaged) {
        // What could still be read goes on, as the new store's own saves.
        Transaction moving(database);
        for (Row& row : rows)
            if (row.readable)
                storeRow(row.save);
        moving.commit();
    } else if (std::ranges::any_of(rows, [](const Row& row) { return !row.readable; })) {
        Transaction settingAside(database);
        Database::Statement aside(database, "INSERT INTO setAside SELECT sequence, player, writeId, change, "
                                            "'unreadable' FROM saves WHERE sequence = ?");
        Database::Statement remove(database, dropSql);
        for (const Row& row : rows)
            if (!row.readable) {
                aside.bind(1, row.save.sequence).runOnce();
                remove.bind(1, row.save.sequence).runOnce();
            }
        settingAside.commit();
    }
    std::deque<KeptSave> kept;
    for (Row& row : rows) {
        if (row.readable)
            kept.push_back(std::move(row.save));
        else
            ++damage_.setAside;
    }
    moveFormerFileIn(kept);
    // What memory held while there was no store was made later.
    saves_.insert(saves_.begin(), std::make_move_iterator(kept.begin()), std::make_move_iterator(kept.end()));
}

Outbox::~Outbox() = default;

void Outbox::moveFormerFileIn(std::deque<KeptSave>& kept) {
    if (!runtime::exists(formerFile))
        return;
    json former;
    try {
        former = json::parse(runtime::readFile(formerFile)).at("saves");
        if (!former.is_array())
            throw std::invalid_argument("no list");
    } catch (const std::exception&) {
        std::error_code ignored;
        fs::rename(runtime::resolve(formerFile), runtime::resolve(std::string(formerFile) + ".damaged"), ignored);
        console(std::string(formerFile) + " is damaged and has been set aside");
        damage_.storeReplaced = true;
        return;
    }
    Database& database = store_->database;
    const auto isKept = [&](const std::string& writeId) {
        return std::ranges::find(kept, writeId, &KeptSave::writeId) != kept.end();
    };
    Database::Statement aside(database, "INSERT INTO setAside (change, why) VALUES (?, 'unreadable')");
    std::vector<KeptSave> moved;
    int unreadable = 0;
    try {
        Transaction moving(database);
        for (const json& entry : former) {
            try {
                KeptSave save{entry.at("player"), entry.at("writeId"), changeFromJson(entry)};
                requireWellFormed(save.playerId, save.writeId);
                // A start that ended before it deleted the file moved these in already.
                if (isKept(save.writeId))
                    continue;
                storeRow(save);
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
    } catch (const StoreError& error) {
        // The file stays, and is moved in at a start with room; its ids make that harmless.
        console(std::string("[Korvana Rovuv] The device could not move its unanswered saves: ") + error.what());
        return;
    }
    for (KeptSave& save : moved)
        kept.push_back(std::move(save));
    damage_.setAside += unreadable;
    syncSoon();
    runtime::deleteAsync(formerFile);
}

Outbox::Kept Outbox::keep(const PlayerConnection& connection, RecordChange change) {
    const std::string& playerId = connection.userId();
    Player& player = players_[playerId];
    player.connection = connection;
    KeptSave save{playerId, randomToken(writeIdBytes), std::move(change)};
    Kept kept{save.writeId};
    // One held in memory comes before this one, and so is stored first.
    if (storeHeld()) {
        try {
            storeRow(save);
            kept.stored = true;
        } catch (const StoreError& error) {
            console(std::string("[Korvana Rovuv] The device could not keep a save: ") + error.what());
            kept.noRoom = error.full();
            kept.reason = error.what();
        }
    } else {
        kept.noRoom = true;
        kept.reason = "database or disk is full";
    }
    held_ += kept.stored ? 0 : 1;
    saves_.push_back(std::move(save));
    if (kept.stored) {
        syncSoon();
        send(playerId);
    }
    return kept;
}

void Outbox::storeRow(KeptSave& save) {
    store_->insert.bind(1, save.playerId).bind(2, save.writeId).bind(3, changeToJson(save.change).dump());
    store_->insert.runOnce();
    save.sequence = store_->database.lastRow();
}

bool Outbox::storeHeld() {
    if (!store_) {
        try {
            open();
        } catch (const std::exception& error) {
            store_.reset();
            console(std::string("[Korvana Rovuv] The device still cannot open its store: ") + error.what());
            return false;
        }
    }
    if (held_ == 0)
        return true;
    std::vector<std::string> players;
    for (KeptSave& save : saves_) {
        if (save.sequence != 0)
            continue;
        try {
            storeRow(save);
        } catch (const StoreError& error) {
            console(std::string("[Korvana Rovuv] The device still cannot keep a save: ") + error.what());
            return false;
        }
        --held_;
        players.push_back(save.playerId);
    }
    if (!players.empty())
        syncSoon();
    for (const std::string& playerId : players)
        send(playerId);
    return true;
}

void Outbox::connected(const PlayerConnection& connection) {
    Player& player = players_[connection.userId()];
    player.connection = connection;
    player.failures = 0;
    player.told = false;
    player.triesAtConnect = player.tries;
    player.due = 0;
    if (player.state == Player::State::Waiting) {
        ++player.generation;
        player.state = Player::State::Idle;
    }
    send(connection.userId());
}

std::vector<const KeptSave*> Outbox::unansweredOf(const std::string& playerId) const {
    std::vector<const KeptSave*> saves;
    for (const KeptSave& save : saves_)
        if (save.playerId == playerId)
            saves.push_back(&save);
    return saves;
}

std::size_t Outbox::unanswered(const std::string& playerId) const {
    return static_cast<std::size_t>(std::ranges::count(saves_, playerId, &KeptSave::playerId));
}

const KeptSave* Outbox::find(const std::string& writeId) const {
    const auto save = std::ranges::find(saves_, writeId, &KeptSave::writeId);
    return save == saves_.end() ? nullptr : &*save;
}

void Outbox::whileQuiet(const std::string& playerId, std::function<void(Done resume)> read) {
    players_[playerId].readers.push_back(std::move(read));
    send(playerId);
}

void Outbox::send(const std::string& playerId) {
    using State = Player::State;
    Player& player = players_[playerId];
    // A record may be read while a save waits for its time, which the read does not move.
    if (!player.readers.empty() && (player.state == State::Idle || player.state == State::Waiting)) {
        player.state = State::Reading;
        const auto read = std::move(player.readers.front());
        player.readers.pop_front();
        return read([this, playerId, life = lifetime(), resumed = std::make_shared<bool>(false)] {
            if (!life.alive() || std::exchange(*resumed, true))
                return;
            Player& player = players_[playerId];
            player.state = State::Idle;
            if (runtime::frameTime() < player.due)
                return waitUntilDue(playerId);
            send(playerId);
        });
    }
    if (player.state != State::Idle || !player.connection)
        return;
    const auto next = std::ranges::find_if(
        saves_, [&](const KeptSave& save) { return save.playerId == playerId && save.sequence != 0; });
    if (next == saves_.end())
        return;
    if (next->sequence >= sequenceLimit)
        console("[Korvana Rovuv] The device's saves have run out of numbers");
    player.state = State::Sending;
    const int attempt = ++player.tries;
    const std::string writeId = next->writeId;
    const auto saved = [this, playerId, writeId, attempt](const json& record) {
        Player& player = players_[playerId];
        player.state = State::Idle;
        if (listener_.isRecord && !listener_.isRecord(record))
            return failedTry(playerId, writeId, {"MalformedAnswer"}, attempt);
        player.failures = 0;
        player.told = false;
        const KeptSave save = answered(writeId);
        if (listener_.saved)
            listener_.saved(save, record);
        send(playerId);
    };
    const auto failed = [this, playerId, writeId, attempt](const Error& error) {
        players_[playerId].state = State::Idle;
        failedTry(playerId, writeId, error, attempt);
    };
    player.connection->save(*this, {device_, next->sequence}, writeId, next->change, saved, failed);
}

KeptSave Outbox::answered(const std::string& writeId) {
    const auto save = std::ranges::find(saves_, writeId, &KeptSave::writeId);
    KeptSave answered = std::move(*save);
    saves_.erase(save);
    // Dropped on the files' thread: a row that stays, because the game ended first or the disk failed, is sent again
    // at the next start, which its id and sequence make harmless.
    drops_.push_back(answered.sequence);
    syncSoon();
    return answered;
}

void Outbox::failedTry(const std::string& playerId, const std::string& writeId, const Error& error, int attempt) {
    Player& player = players_[playerId];
    // A try from before the last connect says nothing of the new connection, which is tried at once.
    if (attempt <= player.triesAtConnect)
        return send(playerId);
    const Retry retry = retryAfter(player.failures++, error, runtime::spread(0, 1));
    switch (retry.step) {
    case Retry::Step::End: {
        console("[Korvana Rovuv] The service refused a save for good, and it is not sent again: " + error.type);
        const KeptSave save = answered(writeId);
        if (listener_.refused)
            listener_.refused(save, error);
        return send(playerId);
    }
    case Retry::Step::Authenticate:
        return authenticate(playerId, attempt);
    case Retry::Step::Rename:
    case Retry::Step::Wait:
        return wait(playerId, error, retry.seconds);
    }
}

void Outbox::authenticate(const std::string& playerId, int attempt) {
    Player& player = players_[playerId];
    // The proof may have changed since the connect.
    player.state = Player::State::Authenticating;
    player.connection->authenticate(
        *this,
        [this, playerId] {
            players_[playerId].state = Player::State::Idle;
            send(playerId);
        },
        [this, playerId, attempt](const Error& error) {
            Player& player = players_[playerId];
            player.state = Player::State::Idle;
            if (attempt <= player.triesAtConnect)
                return send(playerId);
            // A proof that is not taken ends no save, whatever the answer.
            wait(playerId, error, waitAfter(player.failures++, error, runtime::spread(0, 1)));
        });
}

void Outbox::wait(const std::string& playerId, const Error& error, double seconds) {
    Player& player = players_[playerId];
    player.due = runtime::frameTime() + seconds;
    waitUntilDue(playerId);
    if (!std::exchange(player.told, true) && listener_.stalled)
        listener_.stalled(playerId, error);
    // Whoever waits to read a record need not wait for the save.
    send(playerId);
}

void Outbox::waitUntilDue(const std::string& playerId) {
    Player& player = players_[playerId];
    player.state = Player::State::Waiting;
    runtime::delay(*this, std::max(0.0, player.due - runtime::frameTime()),
                   [this, playerId, generation = ++player.generation] {
                       Player& player = players_[playerId];
                       if (player.generation != generation || player.state != Player::State::Waiting)
                           return;
                       player.state = Player::State::Idle;
                       send(playerId);
                   });
}

void Outbox::syncSoon() {
    if (std::exchange(syncDue_, true))
        return;
    runtime::later(*this, [this] {
        syncDue_ = false;
        // The saves of one turn, a spin's stake and experience, wait for the disk once, on the files' thread, and so
        // do the answered ones that go. The log of changes is copied into the store only now and then, so that it
        // grows with each save: on a full disk a save then fails when it is made, where the player can be told, and
        // not on the way.
        runtime::attempt(
            *this,
            {.lane = runtime::Lane::Files,
             .isWrite = true,
             .run =
                 [syncer = syncer_, path = runtime::resolve(file), drops = std::exchange(drops_, {})](runtime::Job&) {
                     constexpr std::uintmax_t longestLog = 4 << 20;
                     if (!drops.empty())
                         syncer->drop(path, drops);
                     const fs::path log = fs::path(path).concat("-wal");
                     std::error_code missing;
                     const std::uintmax_t size = fs::file_size(log, missing);
                     if (missing)
                         return;
                     syncPath(log);
                     if (size < longestLog)
                         return;
                     syncer->open(path).run("PRAGMA wal_checkpoint(PASSIVE)");
                 }},
            [](const std::optional<runtime::Failure>& failure) {
                if (failure)
                    console("[Korvana Rovuv] The device could not keep its unanswered saves on its disk: " +
                            failure->message);
            });
    });
}

std::size_t Outbox::countIn(const fs::path& store) {
    if (!fs::exists(store))
        return 0;
    Database database(store);
    Database::Statement count(database, "SELECT count(*) FROM saves");
    count.step();
    return static_cast<std::size_t>(count.number(0));
}

} // namespace korvana::backend
