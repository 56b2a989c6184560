#include "core/interfaces/player.h"
#include "shell/events/account_events.h"
#include "shell/events/session_events.h"
#include "tests/journeys/account/shared_service.h"

#include <gmock/gmock.h>

namespace korvana::test {
namespace {

using shell::NetworkEventType;

/// How the game reads what comes back from the service, and from whatever stands between the two.
class Answers : public SharedService {
protected:
    static core::IPlayerCacheModel& cache(Journey& game) { return game.injector().get<core::IPlayerCacheModel>(); }

    /// The network-lost pop-up's reconnect, and on to the lobby.
    static void reconnect(Journey& game) {
        game.tap("btn-reconnect");
        game.waitFor("the lobby", [&] {
            for (const char* cover : {"btn-later", "btn-close-coin-package"})
                if (game.isShown(cover))
                    game.tap(cover);
            return game.isShown("btn-settings");
        });
    }

    static void expectNoWordOfARefusal(Journey& game) {
        EXPECT_THAT(game.texts(), testing::Not(testing::Contains(testing::HasSubstr("did not take"))));
        EXPECT_FALSE(game.isShown("btn-try-again"));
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

} // namespace
} // namespace korvana::test
