#pragma once

#include "platform/backend/outbox_store.h"
#include "platform/sqlite/sqlite.h"

#include <sys/types.h>

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <mutex>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace korvana::backend::store {

/// A row by its place and its write id: a place that a dropped row had is given again to the next row, and a drop
/// that goes again must not find that one.
using RowId = std::pair<std::int64_t, std::string>;

/// The store's file as one opening of it holds it: the game's connection, the syncing lane's, and which file they
/// opened. A reopen replaces it whole and retires this one, after which neither lane writes that file again, whatever
/// became of it (set aside, removed, replaced).
class LiveStore {
public:
    /// Opens the file at the path for the game's thread. Throws sqlite::Error.
    explicit LiveStore(const std::filesystem::path& path);
    LiveStore(const LiveStore&) = delete;
    LiveStore& operator=(const LiveStore&) = delete;

    /// The game's connection.
    sqlite::Database& database() { return *game_; }

    /// The name that saves are numbered under, and the last number that it gave. Throws sqlite::Error.
    void setCounter(const SaveOrigin& last);
    /// Numbers the save's row and appends it, in a transaction of its own or in the one that is open (moving the
    /// former file in), and gives its place. Every statement is prepared once: the game's thread runs them at a spin.
    /// Throws sqlite::Error.
    std::int64_t append(const KeptSave& save, const SaveOrigin& origin);
    /// Writes the row of a save again under its own name and number, and gives its place. Throws sqlite::Error.
    std::int64_t appendNumbered(const KeptSave& save);

    /// A write failed on the game's connection: the store is to be opened again.
    bool failed = false;

    /// What a sync did.
    struct Synced {
        /// The store is no longer this file: nothing was done, and the rows are the next one's to sync.
        bool retired = false;
        /// The drops were made.
        bool dropped = false;
        /// Why the log could not be taken into the store's main file, or the rows could not be dropped; the rows
        /// are on the disk all the same.
        std::string notTakenIn;
        std::string notDropped;
    };
    /// On the syncing lane: waits until every row written so far is on the disk, in the store's main file where it can
    /// take its log in; then takes the rows of answered saves out, in one transaction, and takes that in too. Throws
    /// what kept the rows from the disk.
    Synced sync(const std::vector<RowId>& drops);

    /// From now on the lanes leave the file alone. Waits for a sync that is under way, which is at most a wait for the
    /// disk or for another program's lock.
    void retire();

private:
    /// Still the store: not retired, and the same file is at its path.
    bool isCurrent() const;
    sqlite::Database& lane();
    /// Copies the log into the store's main file and empties it, waiting for the disk; false, and why, where it could
    /// not.
    bool takeLogIn(std::string& why);
    std::int64_t insertRow(const KeptSave& save, const SaveOrigin& origin);
    sqlite::Statement& prepared(std::optional<sqlite::Statement>& statement, const char* sql);

    std::filesystem::path path_;
    dev_t device_ = 0;
    ino_t inode_ = 0;
    std::optional<sqlite::Database> game_;
    std::optional<sqlite::Statement> insert_;
    std::optional<sqlite::Statement> counter_;
    std::optional<sqlite::Statement> begin_;
    std::optional<sqlite::Statement> commit_;

    /// Held by the lane while it works on the file, so that a retirement waits for it.
    std::mutex laneWorking_;
    std::atomic<bool> retired_ = false;
    std::optional<sqlite::Database> lane_;
};

} // namespace korvana::backend::store
