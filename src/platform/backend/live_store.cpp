#include "platform/backend/live_store.h"

#include "platform/backend/store_layouts.h"

#include <sys/stat.h>
#include <unistd.h>

#include <string_view>

namespace korvana::backend::store {
namespace {

namespace fs = std::filesystem;

/// A row is dropped by its place and its write id.
constexpr const char* dropSql = "DELETE FROM saves WHERE position = ? AND writeId = ?";

/// SQLite makes the store's log and the log's index with the store's own permissions, and cannot remove them while it
/// may only read the store: once the store may be written again, so may they, or a connection stays read-only. A
/// connection opens them as it opens the store, so this comes first.
void letJournalsFollow(const fs::path& store) {
    std::error_code error;
    const fs::perms mode = fs::status(store, error).permissions();
    if (error || ::access(store.c_str(), W_OK) != 0)
        return;
    for (const std::string_view journal : sqlite::journals)
        if (const fs::path file = fs::path(store).concat(journal);
            fs::exists(file, error) && ::access(file.c_str(), W_OK) != 0)
            fs::permissions(file, mode, error);
}

/// A killed process loses nothing, since a transaction's row is in the log when it commits; the syncing lane then
/// waits for the disk, so that the game's thread never does, and takes the log into the store's main file. Closing
/// leaves the log to that lane.
void useForSaves(sqlite::Database& database) {
    database.waitForLocks(2000);
    database.keepLogOnClose();
    database.run("PRAGMA journal_mode = WAL");
    database.run("PRAGMA synchronous = NORMAL");
    database.run("PRAGMA wal_autocheckpoint = 0");
}

} // namespace

LiveStore::LiveStore(const fs::path& path) : path_(path) {
    letJournalsFollow(path_);
    game_.emplace(path_);
    useForSaves(*game_);
    struct stat opened {};
    if (::stat(path_.c_str(), &opened) == 0) {
        device_ = opened.st_dev;
        inode_ = opened.st_ino;
    }
}

void LiveStore::setCounter(const SaveOrigin& last) {
    prepared(counter_, "UPDATE device SET name = ?, sequence = ?")
        .bind(1, last.device)
        .bind(2, last.sequence)
        .runOnce();
}

std::int64_t LiveStore::append(const KeptSave& save, const SaveOrigin& origin) {
    sqlite::Database& database = *game_;
    const bool own = !database.inTransaction();
    if (own)
        prepared(begin_, "BEGIN IMMEDIATE").runOnce();
    try {
        setCounter(origin);
        const std::int64_t position = insertRow(save, origin);
        if (own)
            prepared(commit_, "COMMIT").runOnce();
        return position;
    } catch (const sqlite::Error&) {
        // SQLite may have taken it back itself already.
        if (own && database.inTransaction())
            database.rollBack();
        throw;
    }
}

std::int64_t LiveStore::appendNumbered(const KeptSave& save) {
    return insertRow(save, save.origin);
}

std::int64_t LiveStore::insertRow(const KeptSave& save, const SaveOrigin& origin) {
    const std::string change = changeText(save.change);
    prepared(insert_, insertSql)
        .bind(1, save.playerId)
        .bind(2, save.writeId)
        .bind(3, change)
        .bind(4, origin.device)
        .bind(5, origin.sequence)
        .bind(6, rowCheck({save.playerId, save.writeId, change, origin}))
        .runOnce();
    return game_->lastRow();
}

sqlite::Statement& LiveStore::prepared(std::optional<sqlite::Statement>& statement, const char* sql) {
    // Prepared at their first use, once the store has the layout that they name.
    if (!statement)
        statement.emplace(*game_, sql);
    return *statement;
}

bool LiveStore::isCurrent() const {
    if (retired_)
        return false;
    struct stat now {};
    return ::stat(path_.c_str(), &now) == 0 && now.st_dev == device_ && now.st_ino == inode_;
}

sqlite::Database& LiveStore::lane() {
    if (!lane_) {
        lane_.emplace(path_, sqlite::Database::existing);
        useForSaves(*lane_);
    }
    return *lane_;
}

bool LiveStore::takeLogIn(std::string& why) {
    try {
        // The copy and its waits for the disk first, beside the game's writes; then the log is emptied, which holds
        // them back only for as long as what they added since takes.
        sqlite::Statement(lane(), "PRAGMA wal_checkpoint(PASSIVE)").step();
        sqlite::Statement checkpoint(lane(), "PRAGMA wal_checkpoint(TRUNCATE)");
        if (checkpoint.step() && checkpoint.number(0) == 0)
            return true;
        why = "another connection holds it";
    } catch (const sqlite::Error& error) {
        // A store that may not grow or be changed leaves the log to grow until the next time.
        lane_.reset();
        why = error.what();
    }
    return false;
}

LiveStore::Synced LiveStore::sync(const std::vector<RowId>& drops) {
    const std::lock_guard working(laneWorking_);
    Synced synced;
    if (!isCurrent()) {
        synced.retired = true;
        return synced;
    }
    try {
        // Once the log is in the main file, a log lost or damaged loses nothing of it. Where it cannot be, the log is
        // on the disk all the same.
        if (!takeLogIn(synced.notTakenIn))
            sqlite::sync(fs::path(path_).concat("-wal"));
        if (!isCurrent()) {
            synced.retired = true;
            return synced;
        }
    } catch (...) {
        // A connection that failed, opened for reading only, say, is opened anew next time.
        lane_.reset();
        throw;
    }
    if (drops.empty())
        return synced;
    try {
        sqlite::Database& store = lane();
        sqlite::Statement remove(store, dropSql);
        sqlite::Transaction dropping(store);
        for (const auto& [position, writeId] : drops)
            remove.bind(1, position).bind(2, writeId).runOnce();
        dropping.commit();
        synced.dropped = true;
    } catch (const sqlite::Error& error) {
        lane_.reset();
        synced.notDropped = error.what();
        return synced;
    }
    std::string why;
    if (!takeLogIn(why) && synced.notTakenIn.empty())
        synced.notTakenIn = why;
    return synced;
}

void LiveStore::retire() {
    retired_ = true;
    const std::lock_guard waiting(laneWorking_);
}

} // namespace korvana::backend::store
