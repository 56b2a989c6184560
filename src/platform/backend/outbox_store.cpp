#include "platform/backend/outbox_store.h"

#include "platform/backend/exchange.h"
#include "platform/backend/live_store.h"
#include "platform/backend/store_layouts.h"
#include "platform/backend/store_recovery.h"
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
using store::Row;

/// Whether the system lets this process write the store, its log and its folder. SQLite says only "disk I/O error" of a
/// write that the system refused, and the error number that it keeps may be a later one's.
bool mayWrite(const fs::path& path) {
    for (const fs::path& file : {path, fs::path(path).concat("-wal"), path.parent_path()})
        if (::access(file.c_str(), W_OK) != 0 && (errno == EACCES || errno == EPERM || errno == EROFS))
            return false;
    return true;
}

/// In words of its own, with what the player can do: a folder in the store's place, another program's lock, a folder
/// or a file that the game may not write, a full disk, a store of a later release. Only a full disk wants room.
StoreProblem problemOf(const fs::path& path, const std::exception& error) {
    const auto* failure = dynamic_cast<const sqlite::Error*>(&error);
    const auto* system = dynamic_cast<const std::system_error*>(&error);
    const int code = failure ? failure->systemError() : system ? system->code().value() : 0;
    const std::string reason = path.string() + ": " + error.what();
    if (dynamic_cast<const store::NewerLayout*>(&error))
        return {.reason = reason,
                .advice = "A newer version of this game keeps your coins on this device: update the game to play on."};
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

bool isThere(const fs::path& path) {
    return fs::exists(path) || fs::is_symlink(path);
}

} // namespace

OutboxStore::OutboxStore() : path_(runtime::resolve(file)) {}

OutboxStore::~OutboxStore() = default;

OutboxStore::Contents OutboxStore::open() {
    try {
        close();
        // Rows of answered saves that were to go are those of the store that was open: memory tells them again.
        drops_.clear();
        fs::create_directories(path_.parent_path());
        Contents contents;
        takeInMadeStore(contents);
        const bool there = isThere(path_);
        if (there && fs::is_directory(path_))
            throw std::system_error(std::make_error_code(std::errc::is_a_directory));
        if (!there && runtime::exists(madeFile) && !contents.damage.storeReplaced) {
            console("[Korvana Rovuv] The device's store of unanswered saves is missing: " + path_.string());
            contents.damage.storeMissing = true;
        }
        std::vector<Row> rows;
        const bool damaged = there && !read(rows, contents);
        if (damaged || !live_)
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
        close();
        throw;
    } catch (const std::exception& error) {
        close();
        throw StoreFailure(problemOf(path_, error));
    }
}

void OutboxStore::close() {
    if (const std::shared_ptr<store::LiveStore> live = std::exchange(live_, nullptr))
        live->retire();
}

void OutboxStore::takeInMadeStore(Contents& contents) {
    const fs::path made = fs::path(path_).concat(".new");
    // A folder in the store's place is the player's to move.
    if (!fs::exists(made) || fs::is_directory(path_))
        return;
    const bool there = isThere(path_) || std::ranges::any_of(sqlite::journals, [&](std::string_view journal) {
                           return fs::exists(fs::path(path_).concat(journal));
                       });
    // A recovery makes the store whole before it sets the damaged one aside: the made store replaces only a store that
    // is still damaged, or one that the recovery had begun to set aside.
    const bool whole = store::isMadeWhole(made);
    const bool replaces = !isThere(path_) || sqlite::cutAside(path_) || store::isDamaged(path_);
    if (!whole || !replaces) {
        const fs::path aside = sqlite::setAside(made);
        console("[Korvana Rovuv] A store that the device made earlier is not taken in, as " +
                std::string(whole ? "the store beside it is whole" : "it is not whole") + ": it is set aside as " +
                aside.string());
        return;
    }
    // The store that it replaces was damaged, and goes aside as the recovery would have put it; a store that was never
    // there had nothing to lose.
    const bool replaced = runtime::exists(madeFile);
    if (there) {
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

bool OutboxStore::read(std::vector<Row>& rows, Contents& contents) {
    try {
        // Before any connection reads the log, which SQLite reads up to its damage and no further.
        const bool logDamaged = store::logIsDamaged(path_);
        int layout = 0;
        {
            // A store of a later release is left as it is: this connection writes nothing.
            sqlite::Database probe(path_, sqlite::Database::existing);
            probe.keepLogOnClose();
            layout = store::layoutOf(probe);
        }
        live_ = std::make_shared<store::LiveStore>(path_);
        sqlite::Database& database = live_->database();
        store::Read read = store::readStore(database, layout);
        if (!read.damaged && !logDamaged && layout < store::currentLayout) {
            contents.damage.setAside += store::upgrade(database, layout);
            read = store::readStore(database, store::currentLayout);
        }
        name_ = read.name;
        sequence_ = read.sequence;
        rows = std::move(read.rows);
        // A counter that went back would give a number twice.
        for (const Row& row : rows)
            if (row.save.origin.device == name_ && store::isTakeable(row.save.origin.sequence))
                sequence_ = std::max(sequence_, row.save.origin.sequence);
        return !read.damaged && !logDamaged;
    } catch (const store::Damaged& error) {
        store::tellDamage(error.what());
        return false;
    } catch (const sqlite::Error& error) {
        // Garbled where SQLite keeps its own structure. Any other failure (no room to open it, say) leaves the store
        // as it is, to be opened again.
        if (!error.damage())
            throw;
        store::tellDamage(error.what());
        return false;
    }
}

void OutboxStore::replace(std::vector<Row>& rows, bool damaged, Contents& contents) {
    close();
    // A new store is a new device to the service. What a damaged one held that can still be read goes on with its name
    // and number, by which the service knows it: a save that was applied is still a repeat. It is in the new store
    // before the damaged one is set aside, so that a full disk on the way loses nothing, and a kill after that finds
    // it whole.
    name_ = randomToken(store::nameBytes);
    sequence_ = 0;
    std::vector<KeptSave*> readable;
    for (Row& row : rows)
        if (row.readable)
            readable.push_back(&row.save);
    const fs::path made = store::makeStore(path_, name_, readable);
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
    live_ = std::make_shared<store::LiveStore>(path_);
}

void OutboxStore::setAsideUnreadable(std::vector<Row>& rows, Contents& contents) {
    sqlite::Database& database = live().database();
    if (std::ranges::any_of(rows, [](const Row& row) { return !row.readable; })) {
        sqlite::Transaction settingAside(database);
        sqlite::Statement aside(database,
                                "INSERT INTO setAside (sequence, player, writeId, change, why, device) SELECT "
                                "sequence, player, writeId, change, 'unreadable', device FROM saves "
                                "WHERE position = ?");
        sqlite::Statement remove(database, "DELETE FROM saves WHERE position = ?");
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
        if (!store::isTakeable(save.origin.sequence))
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
    sqlite::Database& database = live().database();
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
                KeptSave save{entry.at("player"), entry.at("writeId"), store::changeFrom(entry.dump()), {name_, 0}};
                if (save.playerId.empty() || !store::isWriteId(save.writeId))
                    throw std::invalid_argument("not a save");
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
    // The file goes once its saves are on the disk in the store.
    formerFileMoved_ = written_;
    syncSoon();
}

void OutboxStore::add(KeptSave& save) {
    // A counter at the end of the numbers that the service takes, or one that damage moved past it, starts a new
    // name from 1. A save that has its number already is one whose row the store lost while it was closed: it is
    // written again under its own name and number, by which the service knows it.
    const bool numbered = save.origin.sequence != 0;
    const bool spent = sequence_ < 0 || sequence_ >= store::sequenceLimit - 1;
    const SaveOrigin origin = numbered ? save.origin
                              : spent  ? SaveOrigin{randomToken(store::nameBytes), 1}
                                       : SaveOrigin{name_, sequence_ + 1};
    std::int64_t position = 0;
    try {
        position = numbered ? live().appendNumbered(save) : live().append(save, origin);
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
    SaveOrigin last{randomToken(store::nameBytes), 0};
    try {
        sqlite::Database& database = live().database();
        sqlite::Transaction renaming(database);
        // The rows of answered saves go with it, so that none is left under the old name, whose numbers the service
        // holds as another store's.
        sqlite::Statement remove(database, "DELETE FROM saves WHERE position = ? AND writeId = ?");
        for (const auto& [position, writeId] : drops_)
            remove.bind(1, position).bind(2, writeId).runOnce();
        // Each keeps its place in the order, and gets the check of what it holds now.
        sqlite::Statement renumber(
            database, "UPDATE saves SET device = ?, sequence = ?, change = ?, digest = ? WHERE position = ?");
        for (const KeptSave* save : stored) {
            const SaveOrigin origin{last.device, ++last.sequence};
            const std::string change = store::changeText(save->change);
            renumber.bind(1, origin.device)
                .bind(2, origin.sequence)
                .bind(3, change)
                .bind(4, store::rowCheck({save->playerId, save->writeId, change, origin}))
                .bind(5, save->position)
                .runOnce();
        }
        live().setCounter(last);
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
    return live_ && !live_->failed;
}

store::LiveStore& OutboxStore::live() const {
    if (!isOpen())
        throw std::logic_error("the store is not open");
    return *live_;
}

StoreFailure OutboxStore::closedOn(const std::exception& error) {
    // A connection that failed a write may keep failing after the cause has gone: one opened for reading only while
    // the file could not be written, or one that holds a failed statement's state. It is not used again, but closed
    // by the next open, as a transaction of the caller's may still be on it.
    if (live_)
        live_->failed = true;
    return StoreFailure(problemOf(path_, error));
}

void OutboxStore::drop(const KeptSave& save) {
    if (save.position == 0)
        return;
    drops_.push_back({save.position, save.writeId});
    syncSoon();
}

void OutboxStore::syncSoon() {
    if (std::exchange(syncDue_, true))
        return;
    runtime::later(*this, [this] {
        syncDue_ = false;
        // A store that is closed is synced when it is opened again.
        if (!live_)
            return;
        // The saves of one turn, a spin's stake and experience, wait for the disk once, and so do the answered ones
        // that go, on a lane that waits for nothing else. Answered rows stay listed until they are known to be gone:
        // those that the disk did not take go again with the later ones, so that none goes before one answered first.
        const std::uint64_t written = written_;
        const auto synced = std::make_shared<store::LiveStore::Synced>();
        runtime::attempt(
            *this,
            {.lane = runtime::Lane::Saves,
             .isWrite = true,
             .run = [live = live_, drops = drops_, synced](runtime::Job&) { *synced = live->sync(drops); }},
            [this, live = live_, written, dropped = drops_, synced](const std::optional<runtime::Failure>& failure) {
                // A store opened again since syncs its own rows.
                if (live != live_)
                    return;
                if (!synced->notTakenIn.empty())
                    console("[Korvana Rovuv] The device's store of unanswered saves could not take in its log, which "
                            "goes on growing: " +
                            synced->notTakenIn);
                if (failure) {
                    // The rows stay unsent until the disk takes them: tried again in a moment.
                    console("[Korvana Rovuv] The device could not keep its unanswered saves on its disk: " +
                            failure->message);
                    runtime::delay(*this, 1, [this] { syncSoon(); });
                    return;
                }
                if (synced->retired) {
                    // The file at the store's place is another now: the store is opened again before it is written.
                    console(
                        "[Korvana Rovuv] The device's store of unanswered saves is no longer the file in its place");
                    live_->failed = true;
                    return;
                }
                synced_ = std::max(synced_, written);
                if (synced->dropped)
                    std::erase_if(drops_, [&](const store::RowId& row) {
                        return std::ranges::find(dropped, row) != dropped.end();
                    });
                else if (!synced->notDropped.empty()) {
                    console("[Korvana Rovuv] The device could not take the rows of answered saves out of its store: " +
                            synced->notDropped);
                    runtime::delay(*this, 1, [this] { syncSoon(); });
                }
                if (formerFileMoved_ && synced_ >= *formerFileMoved_) {
                    formerFileMoved_.reset();
                    runtime::deleteAsync(formerFile);
                }
                if (onDisk_)
                    onDisk_();
            });
    });
}

std::size_t OutboxStore::countIn(const fs::path& store) {
    if (!fs::exists(store))
        return 0;
    sqlite::Database database(store);
    database.keepLogOnClose();
    sqlite::Statement count(database, "SELECT count(*) FROM saves");
    count.step();
    return static_cast<std::size_t>(count.number(0));
}

} // namespace korvana::backend
