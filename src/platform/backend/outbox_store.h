#pragma once

#include "platform/backend/connections.h"
#include "platform/base/owner.h"

#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace korvana::backend {

namespace store {
struct Row;
class LiveStore;
using RowId = std::pair<std::int64_t, std::string>;
} // namespace store

/// A save and the id under which the service carries it out once, however often it comes.
struct KeptSave {
    std::string playerId;
    std::string writeId;
    RecordChange change;
    /// The store's name and number for it, which it keeps for as long as it is kept; sequence 0 while it is kept in
    /// memory only.
    SaveOrigin origin;
    /// Its row is on the disk once the store has synced this many writes.
    std::uint64_t write = 0;
    /// Its row's place in the store's order, which its number under a name is not; 0 while it is kept in memory only.
    std::int64_t position = 0;
};

/// What the outbox found that it could not deliver when it opened its store.
struct OutboxDamage {
    /// Saves that could not be read, set aside in the store's table "setAside" (or, from the older file, beside it).
    int setAside = 0;
    /// The store itself was damaged and has been set aside whole. Its saves that could still be read go on, each under
    /// its own name and number, so that a save that was applied is still applied once.
    bool storeReplaced = false;
    /// How many saves of the damaged store could still be read. Others that it held may be lost.
    int readAgain = 0;
    /// A store that this device had is gone, with whatever it held.
    bool storeMissing = false;

    bool any() const { return setAside > 0 || storeReplaced || storeMissing; }
};

/// Why the store cannot be used, in its own words.
struct StoreProblem {
    /// For want of room on the disk.
    bool noRoom = false;
    /// What failed, for the log.
    std::string reason;
    /// What the player can do about it.
    std::string advice;
};

/// The store cannot be opened or written; `problem` says why.
struct StoreFailure : std::runtime_error {
    explicit StoreFailure(StoreProblem problem) : std::runtime_error(problem.reason), problem(std::move(problem)) {}
    StoreProblem problem;
};

/// The device's store of the saves that the service has not answered: one SQLite file in its storage. It has a name,
/// 32 small hexadecimal digits, and numbers every save that it keeps under it from 1, higher for each, across all its
/// players; the service tells from the two a repeat from a store that went back. Where the numbers that the service
/// takes run out, the store takes a new name. Every layout that a store has had opens, upgraded before it is used. A
/// row is written on the game's thread in its own transaction, with a check of what it holds, and the syncing lane
/// then takes it into the store's main file and waits for the disk, and tells when the rows written so far are on it.
/// Damage is set aside, never deleted, and what can still be read goes on under its own name and number.
class OutboxStore : public Owner {
public:
    static constexpr auto file = "app-storage:/outbox.sqlite";
    /// Where devices kept their saves before; moved into the store once.
    static constexpr auto formerFile = "app-storage:/keptSaves.json";
    /// Made with the first store and kept beside it: a store that is gone while it stays was lost, not never made.
    static constexpr auto madeFile = "app-storage:/outbox.made";

    OutboxStore();
    ~OutboxStore();

    struct Contents {
        /// In the order in which they were made.
        std::deque<KeptSave> saves;
        /// How many of the last of them this open moved in from the former file.
        std::size_t movedIn = 0;
        OutboxDamage damage;
    };
    /// Opens the store, or makes it, and reads what it keeps; the store that was open before is retired first, and the
    /// rows of answered saves that it was to drop are the caller's to tell again. Throws StoreFailure when the disk
    /// allows neither, or the store is of a newer layout, which is left as it is; the store is then closed, to be
    /// opened again.
    Contents open();
    /// False once a write has failed, until it is opened again.
    bool isOpen() const;

    /// The name that saves are kept under from now on.
    const std::string& name() const { return name_; }

    /// Appends the save's row under the store's name and its next number, in a transaction of its own, and gives it its
    /// origin; once the numbers that the service takes are spent, under a new name from 1. A save that has its origin
    /// already keeps it. Throws StoreFailure, and the store is then closed, to be opened again.
    void add(KeptSave& save);
    /// Takes a new name, and moves these saves under it, in their order, each with a new number from 1 and its place
    /// kept: all of them or, when it throws StoreFailure, none, and the store is then closed, to be opened again.
    void takeNewName(const std::vector<KeptSave*>& saves);

    /// Whether its row is on the disk.
    bool isOnDisk(const KeptSave& save) const { return save.write <= synced_; }
    /// Takes the row of an answered save out of the store soon, on the syncing lane. Rows go in the order in which
    /// their saves were answered, so that a kill leaves only the rows answered last; one that stays, because the game
    /// ended first, is sent again at the next start, and one that the disk did not take goes with the next. The rows of
    /// one turn go in one transaction.
    void drop(const KeptSave& save);
    /// Called on the game's thread when rows that were written have reached the disk.
    void onDisk(std::function<void()> listener) { onDisk_ = std::move(listener); }

    /// How many saves a store holds, without opening it for use: for tools that look at a device's folder.
    static std::size_t countIn(const std::filesystem::path& store);

private:
    // The steps of `open`.
    /// Retires the store that was open, so that neither lane writes it again.
    void close();
    /// A store that a recovery made whole before a kill cut it short is put in the place of the damaged one; one that
    /// is not that is set aside.
    void takeInMadeStore(Contents& contents);
    /// Opens the store, upgrades it to today's layout and reads its rows, in their order; false when it is damaged,
    /// which it then reads as its layout stands.
    bool read(std::vector<store::Row>& rows, Contents& contents);
    /// Makes a new store, with the rows that are readable, in the place of a damaged or missing one.
    void replace(std::vector<store::Row>& rows, bool damaged, Contents& contents);
    void setAsideUnreadable(std::vector<store::Row>& rows, Contents& contents);
    void renumberUntakeable(Contents& contents);
    void moveFormerFileIn(Contents& contents);

    void syncSoon();
    store::LiveStore& live() const;
    /// Marks the store to be opened again after a failure, and says why it failed.
    StoreFailure closedOn(const std::exception& error);

    std::filesystem::path path_;
    std::shared_ptr<store::LiveStore> live_;
    std::string name_;
    /// The last number given under it.
    std::int64_t sequence_ = 0;
    /// Rows written, and how many of them are known to be on the disk.
    std::uint64_t written_ = 0;
    std::uint64_t synced_ = 0;
    bool syncDue_ = false;
    /// The rows of answered saves that are not known to be gone, in the order in which they were answered.
    std::vector<store::RowId> drops_;
    /// The former file goes once this many rows are on the disk, its own among them.
    std::optional<std::uint64_t> formerFileMoved_;
    std::function<void()> onDisk_;
};

} // namespace korvana::backend
