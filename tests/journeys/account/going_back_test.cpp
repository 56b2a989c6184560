#include "platform/backend/outbox.h"
#include "platform/runtime/files.h"
#include "platform/sqlite/sqlite.h"
#include "service/record_store.h"
#include "shell/events/session_events.h"
#include "tests/journeys/account/hosted_records.h"
#include "tests/journeys/account/shared_service.h"
#include "tests/support/fault_proxy/fault_proxy.h"
#include "tests/support/journey/journey.h"
#include "tests/support/process/child_process.h"

#include <gmock/gmock.h>

#include <fstream>
#include <map>

namespace korvana::test {
namespace {

namespace fs = std::filesystem;

/// A device's data folder that goes back in ways that a player does not choose, against a service whose database the
/// test can reach, behind a network that can lose answers. Each play is judged by the record against what the screen
/// showed, and by the record's experience against the spins played.
class GoingBack : public testing::Test {
protected:
    app::Options device() const { return {.data = data.path(), .settings = settings_}; }
    fs::path storage() const { return data.path() / "storage"; }
    fs::path store() const { return storage() / "outbox.sqlite"; }

    /// Plays so many spins of the pirates' machine, and learns the stake from the first.
    void play(Journey& game, int spins) {
        const auto before = game.trace().count(spinStart);
        game.play(spins);
        const auto played = static_cast<double>(game.trace().count(spinStart) - before);
        if (spinsPlayed == 0 && played > 0)
            stake = game.state().record.xp / played;
        spinsPlayed += played;
    }

    /// Spins once while the service refuses every save: the spin's saves are kept, and do not get through.
    void spinRefused(Journey& game) {
        network.inject(Fault::Refuse, "/save");
        game.tap("SpinButton");
        game.until(shell::NetworkEventType::ERROR);
    }

    void expectTheRecordHasEverySpin(Journey& game) {
        game.openLobby();
        const drive::PlayerState state = game.state();
        EXPECT_EQ(state.record.balance, state.balance);
        EXPECT_GT(stake, 0);
        EXPECT_EQ(state.record.xp, stake * spinsPlayed) << spinsPlayed << " spins of " << stake;
    }

    TempFolder data;
    HostedRecords host;
    FaultProxy network{host.records.address()};
    double stake = 0;
    double spinsPlayed = 0;

private:
    TempFolder settingsFolder_;
    fs::path settings_ = settingsFolder_.write("settings.json", R"({"serviceUrl": ")" + network.address() + "\"}");
};

void copyFolder(const fs::path& from, const fs::path& to) {
    fs::remove_all(to);
    fs::copy(from, to, fs::copy_options::recursive);
}

TEST_F(GoingBack, ADataFolderPutBackFromACopyLosesNoSpinPlayedAfterIt) {
    const TempFolder backup;
    {
        Journey game(device());
        game.open(pirates);
        play(game, 1);
    }
    copyFolder(storage(), backup.path() / "storage");
    {
        Journey game(device());
        game.open(pirates);
        play(game, 3);
    }
    // The phone's backup is put back: the store's numbers are those of before the three spins.
    copyFolder(backup.path() / "storage", storage());
    Journey game(device());
    game.open(pirates);
    play(game, 3);
    expectTheRecordHasEverySpin(game);
}

TEST_F(GoingBack, AStoreWhoseLogIsLostAfterAKillLosesNoSpinPlayedAfterIt) {
    {
        Journey game(device());
        game.open(pirates);
        play(game, 1);
    }
    const TempFolder torn;
    {
        Journey game(device());
        game.open(pirates);
        // The store's own file is not written while its log holds the changes: it is what a power cut that tears the
        // log would leave.
        fs::copy_file(store(), torn.path() / "outbox.sqlite");
        play(game, 3);
    }
    for (const std::string_view journal : sqlite::journals)
        fs::remove(fs::path(store()).concat(journal));
    fs::copy_file(torn.path() / "outbox.sqlite", store(), fs::copy_options::overwrite_existing);

    Journey game(device());
    game.open(pirates);
    play(game, 3);
    expectTheRecordHasEverySpin(game);
}

/// Every file below the folder, with its size and the time it was last written.
std::map<fs::path, std::pair<std::uintmax_t, fs::file_time_type>> filesIn(const fs::path& folder) {
    std::map<fs::path, std::pair<std::uintmax_t, fs::file_time_type>> files;
    for (const auto& entry : fs::recursive_directory_iterator(folder))
        if (entry.is_regular_file())
            files[entry.path()] = {entry.file_size(), entry.last_write_time()};
    return files;
}

TEST_F(GoingBack, ASecondGameOnTheSameDataFolderSaysSoAndTouchesNothing) {
    Journey game(device());
    game.open(pirates);
    play(game, 1);

    const TempFolder scripts;
    const fs::path script = scripts.write("second.txt", "open 4\nplay 3\nstate\n");
    const auto before = filesIn(data.path());
    ChildProcess second(
        {runtime::executableFolder() / "korvana-drive", "--data", data.path(), "--settings", device().settings}, {},
        script);
    const std::string said = second.readToEnd();
    EXPECT_NE(second.wait(), 0) << said;
    EXPECT_THAT(said, testing::HasSubstr("Another game of Korvana Rovuv is playing on the data folder"));
    EXPECT_EQ(filesIn(data.path()), before);

    play(game, 3);
    expectTheRecordHasEverySpin(game);
}

/// Overwrites the header of one page of the store, counting from 1, as a torn write of the disk may.
void garblePage(const fs::path& store, std::int64_t page) {
    std::int64_t size = 0;
    {
        sqlite::Database database(store);
        sqlite::Statement pageSize(database, "PRAGMA page_size");
        pageSize.step();
        size = pageSize.number(0);
    }
    std::fstream file(store, std::ios::in | std::ios::out | std::ios::binary);
    file.seekp((page - 1) * size);
    file << std::string(16, '\x5a');
}

/// Starts the game until the window that stops the start, and gives what it says.
std::vector<std::string> windowAtTheStart(Journey& game) {
    game.waitFor("the window that stops the start", [&] {
        if (game.isShown("btn-later"))
            game.tap("btn-later");
        return game.isShown("btn-try-again");
    });
    return game.texts();
}

TEST_F(GoingBack, ADamagedStoreSendsASaveWhoseAnswerWasLostUnderItsOwnNumberSoThatItCountsOnceDaysLater) {
    double shown = 0;
    {
        Journey game(device());
        game.open(pirates);
        play(game, 1);
        // The stake of the next spin reaches the service, and every answer to it is lost on the way back.
        network.setRule([](const std::string& path, const std::string& body) {
            return path.ends_with("/save") && body.find(R"("balance":-)") != std::string::npos ? Fault::DropAnswer
                                                                                               : Fault::None;
        });
        game.tap("SpinButton");
        game.until(shell::NetworkEventType::ERROR);
        spinsPlayed += 1;
        shown = game.state().balance;
        ASSERT_EQ(game.state().record.balance, shown);
    }
    network.heal();
    // The store is damaged where it keeps what it set aside, and its saves can still be read.
    std::int64_t page = 0;
    {
        sqlite::Database database(store());
        sqlite::Statement root(database, "SELECT rootpage FROM sqlite_master WHERE name = 'setAside'");
        ASSERT_TRUE(root.step());
        page = root.number(0);
    }
    garblePage(store(), page);
    // Days pass, and the service no longer knows the stake's write id.
    service::RecordStore(host.database, std::chrono::seconds(0)).forgetOldWrites();

    Journey game(device());
    EXPECT_THAT(windowAtTheStart(game), testing::Contains(testing::HasSubstr("were read again and go to your record")));
    game.tap("btn-try-again");
    expectTheRecordHasEverySpin(game);
    // The stake was taken once, as the screen showed it then.
    EXPECT_EQ(game.state().record.balance, shown);
}

/// The device's folder as a kill at this moment would leave it.
void copyAsKilled(const fs::path& storage, const fs::path& to) {
    fs::create_directories(to);
    for (const auto& entry : fs::directory_iterator(storage))
        if (entry.is_regular_file())
            fs::copy_file(entry.path(), to / entry.path().filename());
}

TEST_F(GoingBack, ASpinKeptWhileTheServiceRefusesLosesNothingWhenItsLogIsLostAfterAKill) {
    const TempFolder killed;
    {
        Journey game(device());
        game.open(pirates);
        play(game, 1);
        spinRefused(game);
        spinsPlayed += 1;
        game.wait(5);
        copyAsKilled(storage(), killed.path());
    }
    network.heal();
    fs::remove_all(storage());
    copyFolder(killed.path(), storage());
    for (const std::string_view journal : sqlite::journals)
        fs::remove(fs::path(store()).concat(journal));

    Journey game(device());
    expectTheRecordHasEverySpin(game);
}

TEST_F(GoingBack, AKeptSaveWhoseExperienceWasChangedOnTheDiskIsNotSentAndTheWindowSaysSo) {
    {
        Journey game(device());
        game.open(pirates);
        play(game, 1);
        spinRefused(game);
    }
    network.heal();
    // Its experience is edited from one stake to one and a half.
    {
        sqlite::Database database(store());
        sqlite::Statement changed(database, "UPDATE saves SET change = replace(change, '\"xp\":' || ?, "
                                            "'\"xp\":' || ?) WHERE change LIKE '%\"xp\"%'");
        changed.bind(1, std::to_string(static_cast<int>(stake)) + ".0")
            .bind(2, std::to_string(static_cast<int>(stake * 1.5)) + ".0")
            .runOnce();
    }
    Journey game(device());
    EXPECT_THAT(windowAtTheStart(game), testing::Contains(testing::HasSubstr("could not be read on this device")));
    game.tap("btn-try-again");
    game.openLobby();
    // The first spin's experience is the record's, and the changed one's is not.
    EXPECT_EQ(game.state().record.xp, stake * spinsPlayed);
}

TEST_F(GoingBack, AStoreRemovedWhileAnotherProgramHeldItKeepsNoAnsweredSaveAfterTryAgainAndCountsNoneTwiceDaysLater) {
    {
        Journey game(device());
        game.open(pirates);
        play(game, 1);
        {
            // Another program holds the store while a spin is made, and the store is then removed.
            sqlite::Database other(store());
            other.run("BEGIN EXCLUSIVE");
            game.tap("SpinButton");
            game.waitUntilShown("btn-try-again");
        }
        spinsPlayed += 1;
        fs::remove(store());
        for (const std::string_view journal : sqlite::journals)
            fs::remove(fs::path(store()).concat(journal));
        game.tap("btn-try-again");
        game.open(pirates);
        play(game, 2);
        game.waitFor("every spin in the record", [&] { return game.state().record.xp == stake * spinsPlayed; });
        game.wait(1);
    }
    EXPECT_EQ(backend::Outbox::countIn(store()), 0U);
    // Days pass, and the service no longer knows the saves' write ids.
    service::RecordStore(host.database, std::chrono::seconds(0)).forgetOldWrites();
    Journey game(device());
    expectTheRecordHasEverySpin(game);
}

TEST_F(GoingBack, AnOldMadeStoreOfAppliedSavesBesideAWholeStoreLosesNoUnansweredSpinAndCountsNoneTwice) {
    const TempFolder recovered;
    {
        Journey game(device());
        game.open(pirates);
        play(game, 1);
        // A spin whose saves are applied and whose answers are lost: the store keeps them.
        network.setRule([](const std::string& path, const std::string&) {
            return path.ends_with("/save") ? Fault::DropAnswer : Fault::None;
        });
        game.tap("SpinButton");
        game.until(shell::NetworkEventType::ERROR);
        spinsPlayed += 1;
    }
    // A recovery of that store makes a store of those saves.
    copyFolder(data.path(), recovered.path());
    {
        sqlite::Database damaged(recovered.path() / "storage/outbox.sqlite");
        damaged.run("DELETE FROM device");
    }
    {
        Journey game({.data = recovered.path(), .settings = device().settings});
        windowAtTheStart(game);
    }
    network.heal();
    {
        // The saves get through as repeats; the next spin's are kept and do not.
        Journey game(device());
        game.open(pirates);
        game.waitFor("the saves answered", [&] { return backend::Outbox::countIn(store()) == 0; });
        spinRefused(game);
        spinsPlayed += 1;
    }
    network.heal();
    fs::copy_file(recovered.path() / "storage/outbox.sqlite", fs::path(store()).concat(".new"));

    Journey game(device());
    expectTheRecordHasEverySpin(game);
}

} // namespace
} // namespace korvana::test
