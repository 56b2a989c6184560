#include "core/interfaces/player.h"
#include "platform/sqlite/sqlite.h"
#include "service/record_store.h"
#include "tests/journeys/account/hosted_records.h"
#include "tests/journeys/account/shared_service.h"
#include "tests/support/fault_proxy/fault_proxy.h"
#include "tests/support/journey/journey.h"

#include <gmock/gmock.h>

#include <atomic>

namespace korvana::test {
namespace {

namespace fs = std::filesystem;

/// The rows of answered saves that a kill leaves in the device's store, before the store's thread dropped them,
/// against a service that has since forgotten their write ids, as it does after two days.
class AnsweredSaves : public testing::Test {
protected:
    /// A device of its own, with a player of its own.
    struct Device {
        TempFolder data;
        fs::path storage() const { return data.path() / "storage"; }
        fs::path store() const { return storage() / "outbox.sqlite"; }
    };

    app::Options options(const Device& device) const { return {.data = device.data.path(), .settings = settings_}; }

    /// Plays so many spins while no save gets through, a limit of rate answering each, and quits: the store keeps
    /// their rows. Gives the balance and the experience that the screen showed.
    drive::PlayerState::Record playUnanswered(const Device& device, int spins) {
        network.inject(Fault::RateLimit, "/save");
        Journey game(options(device));
        // The same spins in every run.
        game.seed(7);
        game.open(pirates);
        game.play(spins);
        spinsPlayed = static_cast<double>(game.trace().count(spinStart));
        const drive::PlayerState::Record shown{game.state().balance,
                                               game.injector().get<core::IPlayerCacheModel>().experience()};
        game.quit();
        network.heal();
        return shown;
    }

    /// Lets the first so many saves through, and quits once they are answered, when the store's thread has dropped
    /// their rows. Gives the record then.
    drive::PlayerState::Record deliver(const Device& device, int saves) {
        std::atomic<int> through = 0;
        network.setRule([&](const std::string& path, const std::string&) {
            if (!path.ends_with("/save"))
                return Fault::None;
            return through.fetch_add(1) < saves ? Fault::None : Fault::RateLimit;
        });
        const std::size_t kept = rowsOf(device.store()).size();
        Journey game(options(device));
        game.openLobby();
        game.waitFor("the saves to be answered and dropped",
                     [&] { return rowsOf(device.store()).size() == kept - static_cast<std::size_t>(saves); });
        const drive::PlayerState::Record record = game.state().record;
        game.quit();
        network.heal();
        return record;
    }

    /// The rows, in order: their sequences.
    static std::vector<std::int64_t> rowsOf(const fs::path& store) {
        sqlite::Database database(store);
        sqlite::Statement read(database, "SELECT sequence FROM saves ORDER BY sequence");
        std::vector<std::int64_t> rows;
        while (read.step())
            rows.push_back(read.number(0));
        return rows;
    }

    static void copyStore(const fs::path& from, const fs::path& to) {
        for (const std::string_view journal : sqlite::journals)
            fs::remove(fs::path(to).concat(journal));
        fs::copy_file(from, to, fs::copy_options::overwrite_existing);
        for (const std::string_view journal : sqlite::journals)
            if (fs::exists(fs::path(from).concat(journal)))
                fs::copy_file(fs::path(from).concat(journal), fs::path(to).concat(journal),
                              fs::copy_options::overwrite_existing);
    }

    /// Days pass: the service no longer knows any write id.
    void forgetWriteIds() { service::RecordStore(host.database, std::chrono::seconds(0)).forgetOldWrites(); }

    /// The names under which the service has applied the saves of the player whose saves the store holds.
    double namesOf(const fs::path& store) {
        std::string player;
        {
            sqlite::Database database(store);
            sqlite::Statement read(database, "SELECT player FROM saves");
            if (read.step())
                player = read.text(0);
        }
        double names = 0;
        host.database.use([&](service::SqlConnection& connection) {
            names = std::get<double>(
                connection.run(R"(SELECT count(*) FROM "DeviceSequences" WHERE "player" = $1)", {player})->at(0));
        });
        return names;
    }

    HostedRecords host;
    FaultProxy network{host.records.address()};
    double spinsPlayed = 0;

private:
    TempFolder settingsFolder_;
    fs::path settings_ = settingsFolder_.write("settings.json", R"({"serviceUrl": ")" + network.address() + "\"}");
};

TEST_F(AnsweredSaves, ThoseOfASpinThatAKillLeftDoNotMoveTheRecordDaysLaterAndTheStoreKeepsItsName) {
    const Device device;
    const TempFolder kept;
    // One spin: its stake, its experience and its win, kept while none gets through.
    const drive::PlayerState::Record shown = playUnanswered(device, 1);
    const auto saves = static_cast<int>(rowsOf(device.store()).size());
    ASSERT_GE(saves, 2);
    copyStore(device.store(), kept.path() / "outbox.sqlite");
    const drive::PlayerState::Record delivered = deliver(device, saves);
    ASSERT_EQ(delivered.balance, shown.balance);
    ASSERT_EQ(delivered.xp, shown.xp);
    // All were answered and dropped; a kill before their drops would have left them as they were kept.
    ASSERT_TRUE(rowsOf(device.store()).empty());
    copyStore(kept.path() / "outbox.sqlite", device.store());
    forgetWriteIds();

    // The first try is asked to wait, so that the record is read while both are still unanswered.
    network.inject(Fault::RateLimit, "/save", 1);
    Journey game(options(device));
    game.openLobby();
    game.waitFor("the kept saves to be answered", [&] { return rowsOf(device.store()).empty(); });
    game.wait(1);
    drive::PlayerState state = game.state();
    EXPECT_EQ(state.record.balance, delivered.balance);
    EXPECT_EQ(state.record.xp, delivered.xp);
    EXPECT_EQ(state.balance, state.record.balance);
    const double stake = delivered.xp / spinsPlayed;
    ASSERT_GT(stake, 0);

    game.open(pirates);
    game.play(1);
    game.openLobby();
    state = game.state();
    // Free spins add their stake to the experience too.
    EXPECT_EQ(state.record.xp, stake * (1 + static_cast<double>(game.trace().count(spinStart))));
    EXPECT_EQ(state.balance, state.record.balance);
    EXPECT_EQ(namesOf(kept.path() / "outbox.sqlite"), 1);
}

TEST_F(AnsweredSaves, ASessionKilledAtAnyStepCountsEachSaveOnceDaysLater) {
    for (std::size_t answered = 1;; ++answered) {
        SCOPED_TRACE(testing::Message() << "killed after " << answered << " saves were answered");
        const Device device;
        const TempFolder kept;
        // A spin's stake, its experience and its win.
        const drive::PlayerState::Record shown = playUnanswered(device, 1);
        if (answered > rowsOf(device.store()).size())
            return;
        copyStore(device.store(), kept.path() / "outbox.sqlite");
        deliver(device, static_cast<int>(answered));
        // None of the drops had reached the disk: the store holds every row, answered or not, as it was kept.
        copyStore(kept.path() / "outbox.sqlite", device.store());
        forgetWriteIds();

        Journey game(options(device));
        game.openLobby();
        game.waitFor("every save to be answered", [&] { return rowsOf(device.store()).empty(); });
        game.wait(1);
        const drive::PlayerState state = game.state();
        EXPECT_EQ(state.record.balance, shown.balance);
        EXPECT_EQ(state.record.xp, shown.xp);
        EXPECT_EQ(state.balance, shown.balance);
        EXPECT_EQ(namesOf(kept.path() / "outbox.sqlite"), 1);
    }
}

} // namespace
} // namespace korvana::test
