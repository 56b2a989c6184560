#include "platform/backend/outbox.h"
#include "platform/runtime/files.h"
#include "platform/runtime/runtime.h"
#include "platform/sqlite/sqlite.h"
#include "tests/support/runtime/test_runtime.h"

#include <gmock/gmock.h>
#include <httplib.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <mutex>
#include <thread>

namespace korvana::backend {
namespace {

using nlohmann::json;
namespace fs = std::filesystem;

TEST(Outbox, ASaveThatFindsTheDiskFullIsHeldForWantOfRoomAndWrittenOnceThereIsRoom) {
    if (!test::SmallDisk::canMount())
        GTEST_SKIP() << "This process may not mount a small disk";
    const test::SmallDisk disk(8);
    runtime::Runtime runtime({.dataFolder = disk.path(), .virtualClock = true});
    // A new store: its log, and the log's index, are made by the first save.
    Outbox outbox;
    disk.fill();
    const PlayerConnection nowhere{{"http://127.0.0.1:9", "test"}, {.userId = "kvtest000000"}};
    const Outbox::Kept kept = outbox.keep(nowhere, {.add = {{"balance", -20}}});
    EXPECT_FALSE(kept.stored);
    EXPECT_TRUE(kept.noRoom) << kept.reason;
    EXPECT_FALSE(outbox.storeHeld());

    disk.makeRoom();
    EXPECT_TRUE(outbox.storeHeld());
    EXPECT_EQ(Outbox::countIn(runtime::resolve(Outbox::file)), 1U);
}

/// A service on loopback that answers each save with the next of its answers, the last one for good, and keeps what
/// each save carried.
class Service {
public:
    struct Heard {
        std::string device;
        std::int64_t sequence;
        std::string writeId;
    };

    explicit Service(std::vector<std::pair<int, std::string>> answers) : answers_(std::move(answers)) {
        server_.Post(".*", [this](const httplib::Request& request, httplib::Response& response) {
            const json body = json::parse(request.body);
            const std::lock_guard lock(mutex_);
            heard_.push_back({body.at("device"), body.at("sequence"), body.at("writeId")});
            const auto& [status, answer] = answers_.at(std::min(heard_.size(), answers_.size()) - 1);
            response.status = status;
            response.set_content(answer, "application/json");
        });
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::jthread([this] { server_.listen_after_bind(); });
        while (!server_.is_running())
            std::this_thread::yield();
    }
    ~Service() { server_.stop(); }

    PlayerConnection connection() const {
        return {{"http://127.0.0.1:" + std::to_string(port_), "test"}, {.userId = "kvtest000000"}};
    }
    std::vector<Heard> heard() const {
        const std::lock_guard lock(mutex_);
        return heard_;
    }

private:
    std::vector<std::pair<int, std::string>> answers_;
    httplib::Server server_;
    int port_ = 0;
    mutable std::mutex mutex_;
    std::vector<Heard> heard_;
    std::jthread thread_;
};

const std::pair<int, std::string> applied{200, R"({"record": {"balance": 1}})"};

RecordChange coins(double amount) {
    return {.add = {{"balance", amount}}};
}

struct OutboxStoreTest : testing::Test {
    fs::path store() const { return data / "storage/outbox.sqlite"; }

    /// Keeps saves without sending them, and ends the run.
    void keep(int count) {
        runtime::Runtime runtime({.dataFolder = data, .virtualClock = true});
        Outbox outbox;
        const PlayerConnection nowhere{{"http://127.0.0.1:9", "test"}, {.userId = "kvtest000000"}};
        for (int save = 0; save < count; ++save)
            ASSERT_TRUE(outbox.keep(nowhere, coins(save + 1)).stored);
        runtime.settle();
    }

    /// The rows as the store holds them, in order.
    std::vector<std::tuple<std::int64_t, std::string, std::string>> rows() const {
        sqlite::Database database(store());
        sqlite::Statement read(database, "SELECT sequence, device, writeId FROM saves ORDER BY sequence");
        std::vector<std::tuple<std::int64_t, std::string, std::string>> rows;
        while (read.step())
            rows.emplace_back(read.number(0), read.text(1), read.text(2));
        return rows;
    }

    void change(const std::string& sql) const {
        sqlite::Database database(store());
        database.run(sql);
    }

    /// Copies the log into the store, so that garbling the store's pages garbles the rows themselves.
    void checkpoint() const { change("PRAGMA wal_checkpoint(TRUNCATE)"); }

    /// Overwrites one page of the store, counting from 1.
    void garblePage(std::int64_t page) const {
        std::fstream file(store(), std::ios::in | std::ios::out | std::ios::binary);
        file.seekp((page - 1) * 1024);
        file << std::string(200, '\x5a');
    }

    /// The table of rows set aside is the store's last; garbled, it fails the check and leaves the saves readable.
    void damageWhereItSetsAside() const {
        checkpoint();
        std::int64_t page = 0;
        {
            sqlite::Database database(store());
            sqlite::Statement root(database, "SELECT rootpage FROM sqlite_master WHERE name = 'setAside'");
            ASSERT_TRUE(root.step());
            page = root.number(0);
        }
        garblePage(page);
    }

    std::ptrdiff_t setAsideStores() const {
        return std::ranges::count_if(fs::directory_iterator(store().parent_path()), [](const auto& entry) {
            return entry.path().filename().string().starts_with("outbox.damaged-");
        });
    }

    test::TempFolder folder;
    fs::path data = folder.path();
};

TEST_F(OutboxStoreTest, KeepsItsNameAndNumbersAcrossAStartAndNumbersOnFromThem) {
    keep(2);
    const auto before = rows();
    ASSERT_EQ(before.size(), 2U);
    EXPECT_LT(std::get<0>(before[0]), std::get<0>(before[1]));

    runtime::Runtime runtime({.dataFolder = folder.path(), .virtualClock = true});
    Outbox outbox;
    EXPECT_FALSE(outbox.damage().any());
    EXPECT_EQ(outbox.device(), std::get<1>(before[0]));
    const auto kept = outbox.unansweredOf("kvtest000000");
    ASSERT_EQ(kept.size(), 2U);
    for (std::size_t save = 0; save < kept.size(); ++save) {
        EXPECT_EQ(kept[save]->origin.sequence, std::get<0>(before[save]));
        EXPECT_EQ(kept[save]->writeId, std::get<2>(before[save]));
    }
    const PlayerConnection nowhere{{"http://127.0.0.1:9", "test"}, {.userId = "kvtest000000"}};
    outbox.keep(nowhere, coins(3));
    EXPECT_EQ(outbox.unansweredOf("kvtest000000").back()->origin.sequence, std::get<0>(before[1]) + 1);
}

TEST_F(OutboxStoreTest, ARowThatIsNoSaveIsSetAsideAloneAndTheOthersKeepTheirNumbers) {
    keep(3);
    const auto before = rows();
    change("UPDATE saves SET change = '{\"set\": {' WHERE sequence = " + std::to_string(std::get<0>(before[1])));

    runtime::Runtime runtime({.dataFolder = folder.path(), .virtualClock = true});
    Outbox outbox;
    EXPECT_EQ(outbox.damage().setAside, 1);
    EXPECT_FALSE(outbox.damage().storeReplaced);
    const auto kept = outbox.unansweredOf("kvtest000000");
    ASSERT_EQ(kept.size(), 2U);
    EXPECT_EQ(kept[0]->origin.sequence, std::get<0>(before[0]));
    EXPECT_EQ(kept[1]->origin.sequence, std::get<0>(before[2]));
    sqlite::Database database(store());
    sqlite::Statement aside(database, "SELECT sequence, device FROM setAside");
    ASSERT_TRUE(aside.step());
    EXPECT_EQ(aside.number(0), std::get<0>(before[1]));
    EXPECT_EQ(aside.text(1), std::get<1>(before[1]));
}

TEST_F(OutboxStoreTest, ADamagedStoreIsSetAsideAndItsReadableSavesGoOnUnderTheirOwnNamesAndNumbers) {
    const struct {
        const char* damage;
        std::function<void()> apply;
    } cases[] = {
        {"a page that SQLite cannot read", [&] { damageWhereItSetsAside(); }},
        {"the store's name lost", [&] { change("DELETE FROM device"); }},
    };
    for (const auto& [damage, apply] : cases) {
        SCOPED_TRACE(damage);
        fs::remove_all(folder.path() / "storage");
        keep(3);
        const auto before = rows();
        apply();
        {
            runtime::Runtime runtime({.dataFolder = folder.path(), .virtualClock = true});
            Outbox outbox;
            EXPECT_TRUE(outbox.damage().storeReplaced);
            EXPECT_EQ(outbox.damage().readAgain, 3);
            EXPECT_NE(outbox.device(), std::get<1>(before[0]));
            const auto kept = outbox.unansweredOf("kvtest000000");
            ASSERT_EQ(kept.size(), 3U);
            for (std::size_t save = 0; save < kept.size(); ++save) {
                EXPECT_EQ(kept[save]->origin.device, std::get<1>(before[save]));
                EXPECT_EQ(kept[save]->origin.sequence, std::get<0>(before[save]));
            }
            // New saves go under the new name, above every number that the old one used.
            const PlayerConnection nowhere{{"http://127.0.0.1:9", "test"}, {.userId = "kvtest000000"}};
            outbox.keep(nowhere, coins(4));
            EXPECT_EQ(outbox.unansweredOf("kvtest000000").back()->origin.device, outbox.device());
            EXPECT_GT(outbox.unansweredOf("kvtest000000").back()->origin.sequence, std::get<0>(before[2]));
            runtime.settle();
        }
        // Nothing is deleted: the damaged store is beside the new one, with the local time in its name.
        EXPECT_EQ(setAsideStores(), 1);
        EXPECT_EQ(rows().size(), 4U);
    }
}

TEST_F(OutboxStoreTest, ADamagedStoreOnAFullDiskStaysInPlaceUntilANewStoreHoldsItsSaves) {
    if (!test::SmallDisk::canMount())
        GTEST_SKIP() << "This process may not mount a small disk";
    const test::SmallDisk disk(8);
    data = disk.path();
    keep(3);
    damageWhereItSetsAside();
    disk.fill();
    {
        runtime::Runtime runtime({.dataFolder = data, .virtualClock = true});
        Outbox outbox;
        EXPECT_FALSE(outbox.storeHeld());
        EXPECT_TRUE(outbox.problem().noRoom) << outbox.problem().reason;
        EXPECT_EQ(setAsideStores(), 0);
    }
    disk.makeRoom();
    runtime::Runtime runtime({.dataFolder = data, .virtualClock = true});
    Outbox outbox;
    EXPECT_EQ(outbox.damage().readAgain, 3);
    EXPECT_EQ(outbox.unanswered("kvtest000000"), 3U);
    EXPECT_EQ(setAsideStores(), 1);
}

TEST_F(OutboxStoreTest, AStoreThatIsGoneIsSaidAndAFolderInItsPlaceIsToldAsSuch) {
    keep(1);
    fs::remove(store());
    fs::remove(fs::path(store()).concat("-wal"));
    {
        runtime::Runtime runtime({.dataFolder = folder.path(), .virtualClock = true});
        Outbox outbox;
        EXPECT_TRUE(outbox.damage().storeMissing);
        runtime.settle();
    }
    fs::remove(store());
    fs::create_directory(store());
    runtime::Runtime runtime({.dataFolder = folder.path(), .virtualClock = true});
    Outbox outbox;
    EXPECT_FALSE(outbox.storeHeld());
    EXPECT_FALSE(outbox.problem().noRoom);
    EXPECT_THAT(outbox.problem().advice, testing::HasSubstr("folder"));
}

TEST_F(OutboxStoreTest, SavesWaitForTheDiskAndAfterSequenceBehindGoAgainInOrderUnderANewName) {
    const Service service({{409, R"({"error": "SequenceBehind", "highest": 7})"}, applied});
    runtime::Runtime runtime({.dataFolder = folder.path(), .virtualClock = true});
    Outbox outbox;
    std::vector<std::string> saved;
    outbox.listen({.saved = [&](const KeptSave& save, const json&) { saved.push_back(save.writeId); },
                   .refused = [](const KeptSave&, const Error& error) { FAIL() << error.type; }});
    const std::string first = outbox.device();
    const std::string one = outbox.keep(service.connection(), coins(1)).writeId;
    const std::string two = outbox.keep(service.connection(), coins(2)).writeId;
    // Nothing goes before the store's thread has waited for the disk.
    EXPECT_TRUE(service.heard().empty());
    runtime.settle();

    EXPECT_EQ(saved, (std::vector{one, two}));
    const auto heard = service.heard();
    ASSERT_EQ(heard.size(), 3U);
    EXPECT_EQ(heard[0].device, first);
    EXPECT_EQ(heard[0].writeId, one);
    EXPECT_NE(outbox.device(), first);
    EXPECT_EQ(heard[1].device, outbox.device());
    EXPECT_EQ(heard[1].writeId, one);
    EXPECT_EQ(heard[2].device, outbox.device());
    EXPECT_EQ(heard[2].writeId, two);
    EXPECT_LT(heard[1].sequence, heard[2].sequence);
    EXPECT_GT(heard[1].sequence, heard[0].sequence);
    EXPECT_EQ(Outbox::countIn(store()), 0U);
}

} // namespace
} // namespace korvana::backend
