#pragma once

#include "platform/backend/outbox_store.h"
#include "platform/sqlite/sqlite.h"

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

/// How the device's store is read past damage, and made again of what could be read.
namespace korvana::backend::store {

/// A row as a start reads it: one that is not a save as this device makes them, or whose check fails, is set aside.
struct Row {
    KeptSave save;
    bool readable = true;
};

/// Says in the log what damage was found.
void tellDamage(std::string_view what);

/// Runs a read of a store that damage may cut short, so that what it read before stays read: false, and told, where
/// damage stopped it. Any other failure is thrown.
bool readPastDamage(const std::function<void()>& read);

/// What a store holds, as far as it can be read.
struct Read {
    /// In their order. Where a page of them is damaged, those before it are read from the start and those after it
    /// from the end.
    std::vector<Row> rows;
    /// The name that saves are numbered under, and the last number that it gave; empty where it cannot be read.
    std::string name;
    std::int64_t sequence = 0;
    /// Its contents cannot be trusted as a whole.
    bool damaged = false;
};
/// Reads a store of that layout as it stands. Throws sqlite::Error of anything but damage.
Read readStore(sqlite::Database& database, int layout);

/// Whether the store's log holds frames that SQLite would not read: a changed or cut frame before the end, or a
/// header that does not match its check. SQLite reads such a log up to the damage, in silence; the device tells it.
bool logIsDamaged(const std::filesystem::path& store);

/// Makes a store beside the path, with these saves under their own names and numbers and in their order, and last a
/// row that says how many it holds; and waits for the disk: a store that is found in its place is then one that was
/// made whole. Gives where it is, and each save its place in the new store.
std::filesystem::path makeStore(const std::filesystem::path& path, const std::string& name,
                                const std::vector<KeptSave*>& saves);

/// Whether a store that a recovery made shows itself whole: every row it says it holds, each whole. Throws
/// NewerLayout of a store that a later release made.
bool isMadeWhole(const std::filesystem::path& made);

/// Whether the store is damaged, as a start would find it; a store that is not there is not. Throws NewerLayout of a
/// store of a later release, which is left as it is.
bool isDamaged(const std::filesystem::path& store);

} // namespace korvana::backend::store
