#include "platform/runtime/files.h"
#include "platform/sqlite/sqlite.h"
#include "tests/journeys/account/shared_service.h"
#include "tests/support/outbox/layouts.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

namespace korvana::test {
namespace {

namespace fs = std::filesystem;

constexpr auto storeName = "0123456789abcdef0123456789abcdef";

/// A device whose store of unanswered saves is put in its place between two plays, against the service as a program
/// of its own.
class StoreLayouts : public SharedService {
protected:
    fs::path store() const { return phone.path() / "storage/outbox.sqlite"; }

    /// Plays once, so that the device has a player and a store, and gives the player.
    std::string firstPlay() {
        Journey game(device(phone));
        game.openLobby();
        before = game.state().record;
        return runtime::readFile("app-storage:/loginInfo.txt");
    }

    /// Puts a store made by this SQL in the place of the device's own.
    void putStore(const std::string& sql) const {
        for (const std::string_view journal : sqlite::journals)
            fs::remove(fs::path(store()).concat(journal));
        fs::remove(store());
        sqlite::Database database(store());
        database.run(sql);
    }

    /// Plays so many spins of the pirates' machine at its first bet, and gives the experience that they add: the
    /// stake of each spin, free ones too.
    static double play(Journey& game, int spins) {
        constexpr double stake = 20;
        game.open(pirates);
        game.play(spins);
        game.openLobby();
        return stake * static_cast<double>(game.trace().count(spinStart));
    }

    drive::PlayerState::Record before;
};

TEST_F(StoreLayouts, AKeptSaveInEveryLayoutThatTheDeviceHasWrittenReachesTheRecordOnce) {
    const std::string player = firstPlay();
    // Each under a name and a write id of its own, which the service has not seen.
    const auto kept = [&](int store) {
        const std::string writeId = fmt::format("{:016x}", store);
        return fmt::format("INSERT INTO device (name) VALUES ('{}');"
                           "INSERT INTO saves (player, writeId, change) VALUES "
                           "('{}', '{}', '{{\"set\": {{}}, \"add\": {{\"xp\": 500}}}}');",
                           fmt::format("{:032x}", store), player, writeId);
    };
    const struct {
        const char* layout;
        std::string sql;
    } cases[] = {
        {"the first", firstLayout + kept(1)},
        {"the last release's", oneNameLayout + kept(2)},
        {"each row named", namedLayout + kept(3)},
    };
    for (const auto& [layout, sql] : cases) {
        SCOPED_TRACE(layout);
        putStore(sql);
        Journey game(device(phone));
        const double played = play(game, 1);
        const drive::PlayerState state = game.state();
        // A paid spin, and the free spins that it may have won.
        EXPECT_GE(played, 20);
        EXPECT_EQ(state.record.xp, before.xp + 500 + played);
        EXPECT_EQ(state.record.balance, state.balance);
        before = state.record;
    }
}

TEST_F(StoreLayouts, ACounterMovedUpBy2To53LosesNoSpinAndTheScreenShowsTheRecord) {
    const std::string player = firstPlay();
    const std::string past = std::to_string(std::int64_t{1} << 53);
    const struct {
        const char* store;
        std::function<void()> moveCounter;
    } cases[] = {
        {"each row named, from SQLite's counter",
         [&] {
             putStore(namedLayout + fmt::format("INSERT INTO device (name) VALUES ('{}');"
                                                "INSERT INTO sqlite_sequence (name, seq) VALUES ('saves', {});",
                                                storeName, past));
         }},
        {"today's",
         [&] {
             sqlite::Database database(store());
             database.run("UPDATE device SET sequence = sequence + " + past);
         }},
    };
    for (const auto& [store, moveCounter] : cases) {
        SCOPED_TRACE(store);
        moveCounter();
        Journey game(device(phone));
        const double played = play(game, 2);
        const drive::PlayerState state = game.state();
        EXPECT_EQ(state.record.balance, state.balance);
        EXPECT_EQ(state.record.xp, before.xp + played);
        before = state.record;
    }
}

} // namespace
} // namespace korvana::test
