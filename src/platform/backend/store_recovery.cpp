#include "platform/backend/store_recovery.h"

#include "platform/backend/store_layouts.h"
#include "platform/base/diagnostics.h"
#include "platform/runtime/digest.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <fstream>
#include <iterator>

namespace korvana::backend::store {
namespace {

namespace fs = std::filesystem;

/// The row that a made store holds last, which says how many saves it holds under which name.
std::string madeCheck(const std::string& name, std::int64_t saves) {
    return runtime::digestOf("a store that the device made of its readable saves, whole",
                             name + ":" + std::to_string(saves));
}

std::uint32_t bigEndian(const unsigned char* bytes) {
    return std::uint32_t{bytes[0]} << 24 | std::uint32_t{bytes[1]} << 16 | std::uint32_t{bytes[2]} << 8 | bytes[3];
}

/// SQLite's check of a log, over words of 32 bits in the order that the log's header names, and on from the one
/// before.
void checkLog(const unsigned char* bytes, std::size_t size, bool bigEndianWords, std::array<std::uint32_t, 2>& sum) {
    for (std::size_t at = 0; at + 8 <= size; at += 8) {
        const auto word = [&](std::size_t offset) {
            const unsigned char* w = bytes + at + offset;
            return bigEndianWords
                       ? bigEndian(w)
                       : std::uint32_t{w[3]} << 24 | std::uint32_t{w[2]} << 16 | std::uint32_t{w[1]} << 8 | w[0];
        };
        sum[0] += word(0) + sum[1];
        sum[1] += word(4) + sum[0];
    }
}

} // namespace

void tellDamage(std::string_view what) {
    console("[Korvana Rovuv] The device's unanswered saves are damaged: " + std::string(what));
}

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

Read readStore(sqlite::Database& database, int layout) {
    Read store;
    // A check that finds damage on its way fails; what can be read is read all the same.
    if (!readPastDamage([&] { store.damaged = sqlite::verdictOn(database, sqlite::Depth::Quick) != "ok"; }))
        store.damaged = true;
    // The name and the counter share a page, which damage may leave unreadable while the rows are whole.
    const auto readDevice = [&](const char* sql, const auto& take) {
        if (!readPastDamage([&] {
                sqlite::Statement device(database, sql);
                if (device.step())
                    take(device);
            }))
            store.damaged = true;
    };
    readDevice("SELECT name FROM device", [&](const sqlite::Statement& device) {
        if (isName(device.text(0)))
            store.name = device.text(0);
    });
    // Without its name the store is damaged, and its rows that carry their own still go on.
    if (store.name.empty()) {
        tellDamage("the store has no name");
        store.damaged = true;
    }
    if (layout >= Numbered)
        readDevice("SELECT sequence FROM device",
                   [&](const sqlite::Statement& counter) { store.sequence = counter.number(0); });
    std::optional<std::string> unnamed;
    readPastDamage([&] { unnamed = nameOfUnnamedRows(database, layout); });

    const std::string columns = rowColumns(layout);
    const std::string order = orderColumn(layout);
    const auto readInto = [&](std::vector<Row>& rows, const std::string& sql) {
        const bool whole = readPastDamage([&] {
            sqlite::Statement read(database, sql);
            while (read.step()) {
                const bool named = !read.isNull(4);
                Row row{{read.text(1),
                         read.text(2),
                         {},
                         {named ? read.text(4) : unnamed.value_or(""), read.number(5)},
                         0,
                         read.number(0)},
                        true};
                try {
                    const std::string change = read.text(3);
                    if (row.save.playerId.empty() || !isWriteId(row.save.writeId) || !isName(row.save.origin.device))
                        throw std::invalid_argument("not a save");
                    if (row.save.position < 1)
                        throw std::invalid_argument("no place in the order");
                    if (layout >= Checked &&
                        (read.isNull(6) ||
                         read.text(6) != rowCheck({row.save.playerId, row.save.writeId, change, row.save.origin})))
                        throw std::invalid_argument("it does not match its check");
                    row.save.change = changeFrom(change);
                } catch (const std::exception&) {
                    row.readable = false;
                }
                rows.push_back(std::move(row));
            }
        });
        if (!whole)
            store.damaged = true;
        return whole;
    };
    if (readInto(store.rows, "SELECT " + columns + " FROM saves ORDER BY " + order))
        return store;
    std::vector<Row> later;
    const std::int64_t after = store.rows.empty() ? 0 : store.rows.back().save.position;
    readInto(later, "SELECT " + columns + " FROM saves WHERE " + order + " > " + std::to_string(after) + " ORDER BY " +
                        order + " DESC");
    store.rows.insert(store.rows.end(), std::make_move_iterator(later.rbegin()), std::make_move_iterator(later.rend()));
    return store;
}

bool logIsDamaged(const fs::path& store) {
    constexpr std::size_t headerSize = 32, frameHeaderSize = 24;
    const fs::path log = fs::path(store).concat("-wal");
    std::ifstream file(log, std::ios::binary);
    if (!file)
        return false;
    const std::string bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
    // A log that is cut inside its header holds no frame.
    if (bytes.size() < headerSize)
        return false;
    const std::uint32_t magic = bigEndian(data);
    const std::uint32_t pageSize = bigEndian(data + 8);
    std::array<std::uint32_t, 2> sum{};
    const bool bigEndianWords = (magic & 1) != 0;
    checkLog(data, 24, bigEndianWords, sum);
    const bool headerWhole = (magic & ~1U) == 0x377f0682 && sum[0] == bigEndian(data + 24) &&
                             sum[1] == bigEndian(data + 28) && pageSize >= 512 && pageSize <= 65536 &&
                             (pageSize & (pageSize - 1)) == 0;
    if (!headerWhole) {
        tellDamage("its log's header does not match its check");
        return true;
    }
    const std::size_t frameSize = frameHeaderSize + pageSize;
    std::size_t at = headerSize;
    for (; at + frameSize <= bytes.size(); at += frameSize) {
        const unsigned char* frame = data + at;
        std::array<std::uint32_t, 2> next = sum;
        checkLog(frame, 8, bigEndianWords, next);
        checkLog(frame + frameHeaderSize, pageSize, bigEndianWords, next);
        const bool whole = bigEndian(frame) != 0 && std::equal(frame + 8, frame + 16, data + 16) &&
                           next[0] == bigEndian(frame + 16) && next[1] == bigEndian(frame + 20);
        if (!whole)
            break;
        sum = next;
    }
    // What follows the last whole frame is at most a frame that a power cut tore on its way to the disk.
    if (at + frameSize <= bytes.size()) {
        tellDamage("a frame of its log does not match its check, and SQLite reads none after it");
        return true;
    }
    return false;
}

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
        database.run("CREATE TABLE made (saves INTEGER NOT NULL, digest TEXT NOT NULL)");
        sqlite::Statement(database, "INSERT INTO device (name, sequence) VALUES (?, 0)").bind(1, name).runOnce();
        sqlite::Statement insert(database, insertSql);
        for (KeptSave* save : saves) {
            const std::string change = changeText(save->change);
            insert.bind(1, save->playerId)
                .bind(2, save->writeId)
                .bind(3, change)
                .bind(4, save->origin.device)
                .bind(5, save->origin.sequence)
                .bind(6, rowCheck({save->playerId, save->writeId, change, save->origin}))
                .runOnce();
            save->position = database.lastRow();
        }
        const auto count = static_cast<std::int64_t>(saves.size());
        sqlite::Statement(database, "INSERT INTO made (saves, digest) VALUES (?, ?)")
            .bind(1, count)
            .bind(2, madeCheck(name, count))
            .runOnce();
        making.commit();
    }
    sqlite::sync(made);
    return made;
}

namespace {

/// Reads a store that is not open for use, for reading only, and says whether it is whole as `whole` judges it; false
/// where it is no store at all or damage stops the read.
bool isWhole(const fs::path& path, const std::function<bool(sqlite::Database&, const Read&)>& whole) {
    try {
        sqlite::Database database(path, sqlite::Database::readOnly);
        database.keepLogOnClose();
        const Read read = readStore(database, layoutOf(database));
        return !read.damaged && whole(database, read);
    } catch (const Damaged&) {
        return false;
    } catch (const sqlite::Error& error) {
        if (!error.damage())
            throw;
        return false;
    }
}

} // namespace

bool isMadeWhole(const fs::path& made) {
    return isWhole(made, [](sqlite::Database& database, const Read& read) {
        if (std::ranges::any_of(read.rows, [](const Row& row) { return !row.readable; }))
            return false;
        // A made store without the row that it holds last was cut short.
        sqlite::Statement hasLast(database,
                                  "SELECT count(*) FROM sqlite_master WHERE type = 'table' AND name = 'made'");
        if (!hasLast.step() || hasLast.number(0) != 1)
            return false;
        sqlite::Statement last(database, "SELECT saves, digest FROM made");
        return last.step() && last.number(0) == static_cast<std::int64_t>(read.rows.size()) &&
               last.text(1) == madeCheck(read.name, last.number(0));
    });
}

bool isDamaged(const fs::path& store) {
    std::error_code missing;
    if (!fs::exists(store, missing))
        return false;
    return logIsDamaged(store) || !isWhole(store, [](sqlite::Database&, const Read&) { return true; });
}

} // namespace korvana::backend::store
