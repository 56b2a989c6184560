#include "platform/backend/store_layouts.h"

#include "platform/base/diagnostics.h"
#include "platform/runtime/digest.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <functional>
#include <vector>

namespace korvana::backend::store {
namespace {

using nlohmann::json;

bool isLowerHex(const std::string& text, std::size_t length) {
    return text.size() == length &&
           std::ranges::all_of(text, [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
}

std::vector<std::string> columnsOf(sqlite::Database& database, const char* table) {
    sqlite::Statement columns(database, std::string("PRAGMA table_info(") + table + ")");
    std::vector<std::string> names;
    while (columns.step())
        names.push_back(columns.text(1));
    return names;
}

bool hasColumn(sqlite::Database& database, const char* table, const char* column) {
    const std::vector<std::string> columns = columnsOf(database, table);
    return std::ranges::find(columns, column) != columns.end();
}

/// The columns of each table in a layout, in their order.
struct Tables {
    std::vector<std::string> device, saves, setAside;
};

Tables tablesOf(int layout) {
    Tables tables{
        {"name"}, {"sequence", "player", "writeId", "change"}, {"sequence", "player", "writeId", "change", "why"}};
    if (layout >= Named) {
        tables.saves.emplace_back("device");
        tables.setAside.emplace_back("device");
    }
    if (layout >= Numbered) {
        tables.device.emplace_back("sequence");
        tables.saves = {"position", "player", "writeId", "change", "device", "sequence"};
    }
    if (layout >= Checked)
        tables.saves.emplace_back("digest");
    return tables;
}

std::int64_t numberOf(sqlite::Database& database, const char* sql) {
    sqlite::Statement statement(database, sql);
    return statement.step() ? statement.number(0) : 0;
}

/// The rows of the layout that numbered its saves by name, whose order is a column of its own.
constexpr const char* numberedColumns = R"((
        position INTEGER PRIMARY KEY,
        player TEXT NOT NULL,
        writeId TEXT NOT NULL,
        change TEXT NOT NULL,
        device TEXT NOT NULL,
        sequence INTEGER NOT NULL))";

/// From the one name to each row's own.
constexpr const char* addDevices = R"(
    ALTER TABLE saves ADD COLUMN device TEXT;
    ALTER TABLE setAside ADD COLUMN device TEXT;
)";

/// From numbers that were the order too to numbers under each name. The counter goes on from where SQLite's was; the
/// rows keep their names and numbers, in their order. Rows without a name of their own have the store's by now, or
/// were set aside.
const std::string numberUnderNames = std::string("CREATE TABLE numbered ") + numberedColumns + R"(;
    INSERT INTO numbered (position, player, writeId, change, device, sequence)
        SELECT row_number() OVER (ORDER BY sequence), player, writeId, change, device, sequence
        FROM saves ORDER BY sequence;
    ALTER TABLE device ADD COLUMN sequence INTEGER NOT NULL DEFAULT 0;
    UPDATE device SET sequence = max(ifnull((SELECT seq FROM sqlite_sequence WHERE name = 'saves'), 0),
                                     ifnull((SELECT max(sequence) FROM saves), 0));
    DROP TABLE saves;
    ALTER TABLE numbered RENAME TO saves;
)";

/// Gives each row a name where it has none: the store's, where that is the name it was numbered under, or sets it
/// aside, kept, where that cannot be known. Gives how many it set aside.
int nameUnnamedRows(sqlite::Database& database, int layout) {
    if (const std::optional<std::string> name = nameOfUnnamedRows(database, layout)) {
        sqlite::Statement(database, "UPDATE saves SET device = ? WHERE device IS NULL").bind(1, *name).runOnce();
        return 0;
    }
    const auto unnamed = static_cast<int>(numberOf(database, "SELECT count(*) FROM saves WHERE device IS NULL"));
    database.run("INSERT INTO setAside (sequence, player, writeId, change, why, device) SELECT sequence, player, "
                 "writeId, change, 'the name it was numbered under is not known', NULL FROM saves "
                 "WHERE device IS NULL;"
                 "DELETE FROM saves WHERE device IS NULL;");
    if (unnamed > 0)
        console("[Korvana Rovuv] " + std::to_string(unnamed) +
                " of the device's unanswered saves have no name of their own, and the store's has changed since they "
                "were numbered: they are set aside");
    return unnamed;
}

/// Each row gets the check of what it holds.
void checkEveryRow(sqlite::Database& database) {
    database.run("ALTER TABLE saves ADD COLUMN digest TEXT");
    struct Checked {
        std::int64_t position;
        std::string digest;
    };
    std::vector<Checked> checked;
    {
        sqlite::Statement rows(database, "SELECT position, player, writeId, change, device, sequence FROM saves");
        while (rows.step()) {
            const std::string player = rows.text(1), writeId = rows.text(2), change = rows.text(3);
            const SaveOrigin origin{rows.text(4), rows.number(5)};
            checked.push_back({rows.number(0), rowCheck({player, writeId, change, origin})});
        }
    }
    sqlite::Statement check(database, "UPDATE saves SET digest = ? WHERE position = ?");
    for (const auto& [position, digest] : checked)
        check.bind(1, digest).bind(2, position).runOnce();
}

/// The step that takes a store of one layout to the next.
struct Step {
    int from;
    std::function<int(sqlite::Database&)> run;
};

const Step steps[] = {
    {OneName,
     [](sqlite::Database& database) {
         database.run(addDevices);
         return 0;
     }},
    {Named,
     [](sqlite::Database& database) {
         const int setAside = nameUnnamedRows(database, Named);
         database.run(numberUnderNames);
         return setAside;
     }},
    {Numbered,
     [](sqlite::Database& database) {
         checkEveryRow(database);
         return 0;
     }},
};

} // namespace

bool isName(const std::string& text) {
    return isLowerHex(text, 2 * nameBytes);
}

bool isWriteId(const std::string& text) {
    return isLowerHex(text, 2 * writeIdBytes);
}

std::string changeText(const RecordChange& change) {
    json stored{{"set", change.set}, {"add", change.add}};
    if (const auto& purchase = change.purchase)
        stored["purchase"] = {{"token", purchase->token}, {"coins", purchase->coins}};
    return stored.dump();
}

RecordChange changeFrom(const std::string& text) {
    const json stored = json::parse(text);
    RecordChange change{stored.at("set"), stored.at("add"), std::nullopt};
    if (!change.set.is_object() || !change.add.is_object())
        throw std::invalid_argument("not a change");
    if (const auto purchase = stored.find("purchase"); purchase != stored.end())
        change.purchase = PurchaseCredit{purchase->at("token"), purchase->at("coins")};
    return change;
}

std::string rowCheck(const RowText& row) {
    // Each part with its length, so that no two rows give the same text.
    std::string text;
    for (const std::string_view part : {std::string_view(row.player), std::string_view(row.writeId),
                                        std::string_view(row.change), std::string_view(row.origin.device)})
        text.append(std::to_string(part.size())).append(":").append(part);
    text.append(std::to_string(row.origin.sequence));
    return runtime::digestOf("a kept save of this device, whole", text);
}

const std::string schema = std::string(R"(
    CREATE TABLE device (name TEXT NOT NULL, sequence INTEGER NOT NULL DEFAULT 0);
    CREATE TABLE saves (
        position INTEGER PRIMARY KEY,
        player TEXT NOT NULL,
        writeId TEXT NOT NULL,
        change TEXT NOT NULL,
        device TEXT NOT NULL,
        sequence INTEGER NOT NULL,
        digest TEXT);
    CREATE TABLE setAside (sequence INTEGER, player TEXT, writeId TEXT, change TEXT, why TEXT NOT NULL, device TEXT);
    PRAGMA user_version = )") +
                           std::to_string(currentLayout) + ";";

NewerLayout::NewerLayout(int layout)
    : std::runtime_error("the store has layout " + std::to_string(layout) + ", newer than this release's " +
                         std::to_string(currentLayout)) {}

int layoutOf(sqlite::Database& database) {
    const std::int64_t number = numberOf(database, "PRAGMA user_version");
    if (number > currentLayout)
        throw NewerLayout(static_cast<int>(number));
    if (numberOf(database, "SELECT count(*) FROM sqlite_master WHERE type = 'table' AND "
                           "name IN ('device', 'saves', 'setAside')") != 3)
        throw Damaged("it has not the tables of a store");
    const int layout = number > 0                                 ? static_cast<int>(number)
                       : hasColumn(database, "saves", "position") ? Numbered
                       : hasColumn(database, "saves", "device")   ? Named
                                                                  : OneName;
    // A changed byte in the tables' own definitions leaves a store whose statements fail, where SQLite finds no damage.
    const Tables expected = tablesOf(layout);
    if (columnsOf(database, "device") != expected.device || columnsOf(database, "saves") != expected.saves ||
        columnsOf(database, "setAside") != expected.setAside)
        throw Damaged("its tables have not the columns of its layout");
    return layout;
}

std::optional<std::string> nameOfUnnamedRows(sqlite::Database& database, int layout) {
    sqlite::Statement name(database, "SELECT name FROM device");
    if (!name.step())
        return std::nullopt;
    const std::string storeName = name.text(0);
    if (layout < Named)
        return storeName;
    // Rows that name themselves under the store's name were numbered under it or renamed to it, and a rename left
    // the other players' rows without a name under the name before.
    sqlite::Statement named(database, "SELECT count(*) FROM saves WHERE device = ?");
    named.bind(1, storeName);
    if (named.step() && named.number(0) > 0)
        return std::nullopt;
    return storeName;
}

int upgrade(sqlite::Database& database, int layout) {
    int setAside = 0;
    for (const Step& step : steps) {
        if (step.from < layout)
            continue;
        sqlite::Transaction upgrading(database);
        setAside += step.run(database);
        database.run("PRAGMA user_version = " + std::to_string(step.from + 1));
        upgrading.commit();
        console("[Korvana Rovuv] The device's store of unanswered saves is upgraded to layout " +
                std::to_string(step.from + 1));
    }
    return setAside;
}

std::string rowColumns(int layout) {
    switch (layout) {
    case OneName:
        return "sequence, player, writeId, change, NULL, sequence, NULL";
    case Named:
        return "sequence, player, writeId, change, device, sequence, NULL";
    case Numbered:
        return "position, player, writeId, change, device, sequence, NULL";
    default:
        return "position, player, writeId, change, device, sequence, digest";
    }
}

const char* orderColumn(int layout) {
    return layout >= Numbered ? "position" : "sequence";
}

} // namespace korvana::backend::store
