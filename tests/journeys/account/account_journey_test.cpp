#include "core/interfaces/player.h"
#include "platform/runtime/files.h"
#include "shell/events/account_events.h"
#include "shell/events/session_events.h"
#include "tests/support/fault_proxy/fault_proxy.h"
#include "tests/support/journey/journey.h"
#include "tests/support/process/child_process.h"

#include <gmock/gmock.h>

#include <csignal>

namespace korvana::test {
namespace {

using shell::NetworkEventType;

constexpr double startCoins = 10'000;
/// What the row holds that the shop comes up with.
constexpr double package = 420'000;

/// Taps each button in turn, once its pop-up has grown in.
void tapThrough(Journey& game, std::initializer_list<const char*> buttons) {
    for (const char* button : buttons) {
        game.waitUntilShown(button);
        game.wait(0.6);
        game.tap(button);
    }
}

void buyCoins(Journey& game) {
    tapThrough(game, {"btn-buy-coins", "btn-popup-buy-coins", "sandbox-buy"});
}

void expectLobbyWith(Journey& game, double coins) {
    game.waitUntilShown("btn-settings");
    const drive::PlayerState state = game.state();
    EXPECT_EQ(state.balance, coins);
    EXPECT_EQ(state.record.balance, coins);
}

TEST(AccountJourney, AGuestBuysCoinsQuitsAndFindsThemAgain) {
    Journey game;
    game.openLobby();
    buyCoins(game);
    game.restart();
    game.openLobby();
    expectLobbyWith(game, startCoins + package);
}

std::string loginFile() {
    return runtime::readFile("app-storage:/loginInfo.txt");
}

TEST(AccountJourney, ALoginFileThatNamesNobodyGivesThePlayerBackWithTheirCoins) {
    const TempFolder data;
    Journey game({.data = data.path()});
    game.openLobby();
    buyCoins(game);
    const std::string player = loginFile();
    const std::filesystem::path file = data.path() / "storage/loginInfo.txt";
    const std::vector<std::pair<const char*, std::function<void()>>> damages = {
        {"emptied", [&] { data.write("storage/loginInfo.txt", ""); }},
        {"garbled", [&] { data.write("storage/loginInfo.txt", "k\xffv\n"); }},
        {"removed", [&] { std::filesystem::remove(file); }},
        // Even the owner cannot read a folder as a file.
        {"unreadable", [&] { std::filesystem::create_directory_symlink(data.path(), file); }},
    };
    for (const auto& [name, damage] : damages) {
        SCOPED_TRACE(name);
        game.quit();
        std::filesystem::remove(file);
        damage();
        game.restart();
        game.openLobby();
        expectLobbyWith(game, startCoins + package);
        EXPECT_EQ(loginFile(), player);
        EXPECT_FALSE(is_symlink(file));
    }
}

constexpr int pirates = 4;

/// Starts a paid spin whose reels would stop on a win, and lets them run for a while.
void startAWinningSpin(Journey& game) {
    game.stops({0, 0, 0, 7, 0});
    game.tap("SpinButton");
    game.wait(0.5);
}

TEST(AccountJourneyDeathTest, ASpinThatIsLeftOrCutShortHasCostItsStakeAndForfeitsItsWin) {
    const TempFolder data;
    const app::Options options{.data = data.path()};
    double stake = 0;
    {
        Journey game(options);
        game.open(pirates);
        startAWinningSpin(game);
        game.tap("btn-lobby");
        game.wait(2);
        stake = startCoins - game.state().balance;
        EXPECT_GT(stake, 0);
        game.restart();
        game.openLobby();
        expectLobbyWith(game, startCoins - stake);
    }
    const auto dieMidSpin = [&] {
        Journey game(options);
        game.open(pirates);
        startAWinningSpin(game);
        std::raise(SIGKILL);
    };
    EXPECT_EXIT(dieMidSpin(), testing::KilledBySignal(SIGKILL), "");
    Journey game(options);
    game.openLobby();
    expectLobbyWith(game, startCoins - 2 * stake);
}

TEST(AccountJourney, ABonusWinThatAStoppedServiceMissedReachesTheRecordAtTheNextStart) {
    const TempFolder host, phone;
    const auto startService = [&](const std::string& listen) {
        return std::make_unique<ChildProcess>(
            std::vector<std::string>{runtime::executableFolder() / "korvana-service", "--listen", listen, "--db",
                                     host.path() / "records.sqlite", "--content", app::Options().baked / "host"});
    };
    auto service = startService("127.0.0.1:0");
    const std::string line = service->readLine().value();
    const std::string address = line.substr(line.find("http://"));
    const app::Options options{.data = phone.path(),
                               .settings = host.write("settings.json", R"({"serviceUrl": ")" + address + "\"}")};

    Journey game(options);
    game.open(pirates);
    game.seed(7);
    game.tap("btn-spin-up");
    game.until("BonusGameEvent.SHOW_REQUEST");
    const double beforeTheBonus = game.state().balance;
    service->stop(SIGKILL);
    game.playUntil(NetworkEventType::ERROR);
    const double shown = game.injector().get<core::IPlayerCacheModel>().balance();
    EXPECT_GT(shown, beforeTheBonus);
    game.quit();

    service = startService(address.substr(std::string_view("http://").size()));
    service->readLine();
    game.restart();
    game.openLobby();
    expectLobbyWith(game, shown);
}

/// The service as a program of its own, which the devices reach through a proxy.
class SharedService : public testing::Test {
protected:
    app::Options device(const TempFolder& data) const { return {.data = data.path(), .settings = settings_}; }

    static std::string addressIn(const std::string& line) { return line.substr(line.find("http://")); }

    TempFolder host, phone, tablet;
    ChildProcess service{{runtime::executableFolder() / "korvana-service", "--listen", "127.0.0.1:0", "--sandbox",
                          "--db", host.path() / "records.sqlite"}};
    FaultProxy network{addressIn(service.readLine().value())};

private:
    std::filesystem::path settings_ = host.write("settings.json", R"({"serviceUrl": ")" + network.address() + "\"}");
};

TEST_F(SharedService, CoinsFollowTheSocialAccountToAnotherDevice) {
    {
        Journey game(device(phone));
        game.openLobby();
        buyCoins(game);
        tapThrough(game, {"btn-close-coin-package", "btn-settings", "btn-fb", "sandbox-account-1", "btn-ok"});
        expectLobbyWith(game, startCoins + package);
    }
    {
        Journey game(device(tablet));
        tapThrough(game, {"btn-fb-connect", "sandbox-cancel", "btn-later"});
        expectLobbyWith(game, startCoins);
        tapThrough(game, {"btn-settings", "btn-fb", "sandbox-account-1", "btn-merge-cancel"});
        expectLobbyWith(game, startCoins + package);
        buyCoins(game);
        tapThrough(game,
                   {"btn-close-coin-package", "btn-settings", "btn-settings-signout", "btn-signout-up", "btn-later"});
        expectLobbyWith(game, startCoins);
    }
    Journey game(device(phone));
    expectLobbyWith(game, startCoins + 2 * package);
}

TEST_F(SharedService, APurchaseWhoseWriteIsLostArrivesWithTheReconnect) {
    Journey game(device(phone));
    game.openLobby();
    network.inject(Fault::Refuse, "/save");
    buyCoins(game);
    game.until(NetworkEventType::ERROR);
    network.heal();
    // The shop stays open under the network-lost pop-up, and in front of the login screen after it.
    tapThrough(game, {"btn-reconnect", "btn-close-coin-package", "btn-later"});
    expectLobbyWith(game, startCoins + package);
}

} // namespace
} // namespace korvana::test
