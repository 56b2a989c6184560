#include "core/events/module_events.h"
#include "core/interfaces/player.h"
#include "platform/backend/outbox.h"
#include "platform/runtime/clock.h"
#include "shell/events/account_events.h"
#include "shell/events/session_events.h"
#include "tests/journeys/account/shared_service.h"

#include <gmock/gmock.h>

#include <atomic>

namespace korvana::test {
namespace {

using shell::NetworkEventType;

/// How the game reads what comes back from the service, and from whatever stands between the two.
class Answers : public SharedService {
protected:
    static core::IPlayerCacheModel& cache(Journey& game) { return game.injector().get<core::IPlayerCacheModel>(); }

    /// The network-lost pop-up's reconnect, past the login screen and, where one was open, the shop.
    static void reconnect(Journey& game, bool fromTheShop = false) {
        if (fromTheShop)
            return game.tapInTurn({"btn-reconnect", "btn-close-coin-package", "btn-later"});
        game.tapInTurn({"btn-reconnect", "btn-later"});
    }

    static void expectNoWordOfARefusal(Journey& game) {
        EXPECT_THAT(game.texts(), testing::Not(testing::Contains(testing::HasSubstr("did not take"))));
        EXPECT_FALSE(game.isShown("btn-try-again"));
    }

    /// A spin may win its stake back, and so its experience tells whether its saves got through.
    static void waitForTheRecordAsShown(Journey& game) {
        const double shown = game.state().balance;
        game.waitFor("the record to have what the screen shows", [&] {
            const drive::PlayerState state = game.state();
            return state.record.balance == shown && state.record.xp == cache(game).experience();
        });
    }

    /// Heals the network and connects again from the network-lost pop-up: the lobby and the record show what the
    /// screen showed.
    void reconnectToWhatWasShown(Journey& game) {
        const double balance = cache(game).balance();
        const double xp = cache(game).experience();
        network.heal();
        reconnect(game);
        game.waitFor("the spin's experience in the record", [&] { return game.state().record.xp == xp; });
        expectLobbyWith(game, balance);
    }
};

TEST_F(Answers, APageOnTheWayKeepsTheBonusWinAndIsToldAsTheNetwork) {
    const struct {
        const char* who;
        Fault fault;
    } pages[] = {
        {"a proxy's HTML 403", Fault::Forbidden},
        {"a load balancer's 400", Fault::BadRequest},
        {"a proxy's 413", Fault::TooLarge},
    };
    for (const auto& [who, fault] : pages) {
        SCOPED_TRACE(who);
        const TempFolder data;
        Journey game(device(data));
        openThePiratesBonus(game);
        const double beforeTheBonus = game.state().balance;
        spoilTheNextCoins(fault);
        game.playUntil("a word to the player",
                       [&] { return game.isShown("btn-reconnect") || game.isShown("btn-try-again"); });
        const double shown = cache(game).balance();
        EXPECT_GT(shown, beforeTheBonus);
        expectNoWordOfARefusal(game);
        EXPECT_EQ(game.trace().count(NetworkEventType::ERROR), 1U);

        network.heal();
        reconnect(game);
        expectLobbyWith(game, shown);
    }
}

TEST_F(Answers, ARetryAfterOfNothingIsNoReasonToSendTheSaveAgainEveryFrame) {
    Journey game(device(phone));
    game.open(pirates);
    const int before = network.requestCount("/save");
    network.inject(Fault::AskAgainAtOnce, "/save");
    game.tap("SpinButton");
    // Short of the half minute after which an outage is told, whatever its answers ask.
    game.wait(20);
    // At least a second after the first try, then the backoff: 1, 2, 4, 8 and 16 seconds at most.
    const int tries = network.requestCount("/save") - before;
    EXPECT_GE(tries, 3);
    EXPECT_LE(tries, 12);
    // A limit of rate is waited out without a word.
    EXPECT_EQ(game.trace().count(NetworkEventType::ERROR), 0U);

    network.heal();
    game.playUntil("the machine at rest", [&] { return game.rests(); });
    waitForTheRecordAsShown(game);
}

TEST_F(Answers, A401ThatLastsIsToldAndNothingIsLostOnceItClears) {
    Journey game(device(phone));
    game.open(pirates);
    {
        SCOPED_TRACE("a spin");
        const int tries = network.requestCount("/save");
        const int proofs = network.requestCount("/authenticate");
        network.inject(Fault::Unauthorized, "/save");
        game.tap("SpinButton");
        game.playUntil("the network-lost pop-up", [&] { return game.isShown("btn-reconnect"); });
        expectNoWordOfARefusal(game);
        // The proof was shown again once, and the save not sent again and again in silence.
        EXPECT_EQ(network.requestCount("/authenticate") - proofs, 1);
        EXPECT_LE(network.requestCount("/save") - tries, 3);
        EXPECT_EQ(game.state().record.balance, startCoins);
        reconnectToWhatWasShown(game);
    }
    {
        SCOPED_TRACE("a purchase");
        const double before = game.state().record.balance;
        network.inject(Fault::Unauthorized, "/save");
        buyCoins(game);
        game.waitUntilShown("btn-reconnect");
        expectNoWordOfARefusal(game);
        EXPECT_EQ(game.state().record.balance, before);

        network.heal();
        reconnect(game, true);
        expectLobbyWith(game, before + package);
    }
}

TEST_F(Answers, APathThatIsNotRoutedKeepsTheSaveAndABodyInChunksIsRead) {
    Journey game(device(phone));
    game.open(pirates);
    {
        SCOPED_TRACE("two saves answered 404 NotFound");
        network.inject(Fault::NotRouted, "/save", 2);
        game.tap("SpinButton");
        game.playUntil("the network-lost pop-up", [&] { return game.isShown("btn-reconnect"); });
        expectNoWordOfARefusal(game);
        reconnectToWhatWasShown(game);
    }
    SCOPED_TRACE("every save's body in chunks");
    network.inject(Fault::Chunked, "/save");
    game.open(pirates);
    game.play(3);
    waitForTheRecordAsShown(game);
    expectNoWordOfARefusal(game);
    EXPECT_EQ(game.trace().count(NetworkEventType::ERROR), 1U);
}

/// The notice that the casino cannot be reached, which play goes on under.
constexpr auto outageNotice = "bkg-notice-casino-unreachable";

TEST_F(Answers, AnOutageThatAsksForPatienceIsToldInANoticeThatPlayGoesOnUnderAndGoesWithTheNextSave) {
    Journey game(device(phone));
    openThePiratesBonus(game);
    network.setRule([](const std::string& path, const std::string&) {
        return path.ends_with("/save") ? Fault::Unavailable : Fault::None;
    });
    const double start = runtime::frameTime();
    // The bonus game that was just won is played out, and then the machine, for three quarters of a minute.
    game.playUntil("the machine at rest", [&] { return game.rests(); });
    EXPECT_EQ(game.trace().count(core::ModuleEventType::BONUS_GAME_COMPLETED), 1U);
    const std::size_t spins = game.trace().count(spinStart);
    while (runtime::frameTime() - start < 45)
        game.play(1);
    EXPECT_GT(game.trace().count(spinStart), spins);
    EXPECT_TRUE(game.isShown(outageNotice));
    // It says so in the network-lost words, and takes no tap from SPIN.
    EXPECT_THAT(game.tree(), testing::HasSubstr("CasinoUnreachableNotice"));
    EXPECT_FALSE(game.coverOf(game.node("SpinButton")));
    EXPECT_EQ(game.trace().count(NetworkEventType::OUTAGE), 1U);
    EXPECT_EQ(game.trace().count(NetworkEventType::ERROR), 0U);
    EXPECT_FALSE(game.isShown("btn-reconnect"));
    expectNoWordOfARefusal(game);

    network.heal();
    game.play(1);
    waitForTheRecordAsShown(game);
    EXPECT_FALSE(game.isShown(outageNotice));
    EXPECT_EQ(game.trace().count(NetworkEventType::ERROR), 0U);
}

TEST_F(Answers, AConnectionLostInAnOutageOrAfterItIsToldOnceWhateverItsAnswersAskedForAndNothingIsLost) {
    // Each answers the saves with the first fault until the switch, and with the second after it.
    const struct {
        const char* outage;
        Fault first;
        Fault then;
        /// From the tap, in seconds.
        double switched;
        double told;
    } outages[] = {
        {"the service's database away, and then a proxy's plain 503s", Fault::Unavailable, Fault::Refuse, 40, 40},
        {"a limit of rate, and then a proxy's plain 503s", Fault::RateLimit, Fault::Refuse, 0, 1},
    };
    for (const auto& [outage, first, then, switched, told] : outages) {
        SCOPED_TRACE(outage);
        const TempFolder data;
        Journey game(device(data));
        game.open(pirates);
        const auto lost = std::make_shared<std::atomic<bool>>(false);
        network.setRule([first, then, lost, asked = false](const std::string& path, const std::string&) mutable {
            if (!path.ends_with("/save"))
                return Fault::None;
            // The first answer is always the first fault.
            return std::exchange(asked, true) && *lost ? then : first;
        });
        game.tap("SpinButton");
        const double start = runtime::frameTime();
        *lost = switched == 0;
        if (!*lost) {
            game.playUntil("the notice", [&] { return game.isShown(outageNotice); });
            EXPECT_NEAR(runtime::frameTime() - start, 30, 1);
            game.wait(switched - (runtime::frameTime() - start));
            *lost = true;
        }
        game.playUntil("the network-lost pop-up", [&] { return game.isShown("btn-reconnect"); });
        // The first try fails a frame or a few after the tap, a limit of rate asks for a second, and after the switch
        // the save waits its turn before it finds the connection lost.
        EXPECT_GE(runtime::frameTime() - start, told - 0.5);
        EXPECT_LE(runtime::frameTime() - start, told + (switched == 0 ? 1 : 20));
        EXPECT_FALSE(game.isShown(outageNotice));
        game.wait(60);
        EXPECT_EQ(game.trace().count(NetworkEventType::ERROR), 1U);
        expectNoWordOfARefusal(game);
        reconnectToWhatWasShown(game);
    }
}

TEST_F(Answers, ASaveThatTheServiceFindsBehindOrUnderAnotherProofsNameGoesAgainUnderANewOne) {
    for (const Fault fault : {Fault::Behind, Fault::NameTaken}) {
        SCOPED_TRACE(fault == Fault::Behind ? "SequenceBehind" : "DeviceNameTaken");
        const TempFolder data;
        Journey game(device(data));
        openThePiratesBonus(game);
        const std::string name = game.injector().get<backend::Outbox>().device();
        spoilTheNextCoins(fault);
        game.playUntil("the machine at rest", [&] { return game.rests(); });
        const double shown = game.state().balance;
        game.waitFor("the record to have what the screen shows", [&] { return game.state().record.balance == shown; });
        EXPECT_NE(game.injector().get<backend::Outbox>().device(), name);
        EXPECT_EQ(game.trace().count(NetworkEventType::ERROR), 0U);
        expectNoWordOfARefusal(game);

        game.restart();
        game.openLobby();
        expectLobbyWith(game, shown);
    }
}

} // namespace
} // namespace korvana::test
