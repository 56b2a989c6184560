#include "core/interfaces/player.h"
#include "platform/backend/device_secret.h"
#include "platform/runtime/files.h"
#include "service/record_store.h"
#include "service/secrets.h"
#include "service/service.h"
#include "shell/events/account_events.h"
#include "shell/events/session_events.h"
#include "tests/support/fault_proxy/fault_proxy.h"
#include "tests/support/journey/journey.h"
#include "tests/support/process/child_process.h"

#include <fmt/format.h>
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

/// Another well-formed id: the same with its last letter changed.
std::string oneLetterChanged(std::string id) {
    id.back() = id.back() == 'a' ? 'b' : 'a';
    return id;
}

std::string secretFileWith(const std::string& secret, const std::string& proves) {
    return R"({"secret": ")" + secret + R"(", "proves": )" + proves + "}";
}

TEST(AccountJourney, ADamagedLoginFileOrListOfProvedPlayersGivesThePlayerBackWithTheirCoins) {
    const TempFolder data;
    Journey game({.data = data.path()});
    game.openLobby();
    buyCoins(game);
    const std::string player = loginFile();
    const std::string secret = backend::DeviceSecret().value();
    const std::filesystem::path file = data.path() / "storage/loginInfo.txt";
    const auto login = [&](const std::string& content) { data.write("storage/loginInfo.txt", content); };
    const auto proves = [&](const std::string& list) {
        data.write("storage/deviceSecret.json", secretFileWith(secret, list));
    };
    const auto list = [](const std::string& id) { return "[\"" + id + "\"]"; };
    const std::vector<std::pair<const char*, std::function<void()>>> damages = {
        {"emptied", [&] { login(""); }},
        {"garbled", [&] { login("k\xffv\n"); }},
        {"removed", [&] {}},
        // Even the owner cannot read a folder as a file.
        {"unreadable", [&] { std::filesystem::create_directory_symlink(data.path(), file); }},
        {"a login id that the device does not prove", [&] { login(oneLetterChanged(player)); }},
        {"a list that is no list",
         [&] {
             login(player);
             proves('"' + player + '"');
         }},
        {"a proved id with a letter changed",
         [&] {
             login(player);
             proves(list(oneLetterChanged(player)));
         }},
        {"no login id and a list that is no list",
         [&] {
             login("");
             proves(R"({"kv": 1})");
         }},
        {"no login id and an id in capitals",
         [&] {
             login("");
             proves(list("KV" + player.substr(2)));
         }},
        {"no login id and a path",
         [&] {
             login("");
             proves(list("../../x"));
         }},
        {"no login id and a long id",
         [&] {
             login("");
             proves(list(std::string(5000, 'k')));
         }},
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
        EXPECT_EQ(backend::DeviceSecret().value(), secret);
        EXPECT_EQ(backend::DeviceSecret().provedLast(), player);
        EXPECT_EQ(game.trace().count(NetworkEventType::ERROR), 0U);
    }
}

TEST(AccountJourney, AnOlderListOfProvedPlayersChoosesTheOneWrittenLastAndNotTheOneSortedLast) {
    const TempFolder data;
    Journey game({.data = data.path()});
    game.openLobby();
    const std::string player = loginFile();
    const std::string secret = backend::DeviceSecret().value();
    game.quit();
    // Another record that the secret proves, written before the player's last coins; its key sorts after every other.
    const std::string other = "kvzzzzzzzzzz";
    {
        const auto database = service::openSqlite(data.path() / "records.sqlite");
        service::RecordStore store(*database);
        const service::Caller caller{.playerId = other, .secretHash = service::hashSecret(secret)};
        store.create(caller, {});
        store.save(caller, {.writeId = "0123456789abcdef"});
    }
    game.restart();
    game.openLobby();
    buyCoins(game);
    game.quit();
    // As a file was written before the order of play was kept: sorted, and without saying so.
    data.write("storage/deviceSecret.json", secretFileWith(secret, R"([")" + player + R"(", ")" + other + R"("])"));
    data.write("storage/loginInfo.txt", "");
    game.restart();
    game.openLobby();
    expectLobbyWith(game, startCoins + package);
    EXPECT_EQ(loginFile(), player);
}

TEST(AccountJourney, ADiskThatFillsDuringPlaySaysSoAndTheGameGoesOnOnceThereIsRoom) {
    const struct {
        const char* play;
        std::function<void(Journey&)> save;
        double coinsAfter;
    } cases[] = {
        // The stake that the screen took is kept on the device, and reaches the record once there is room.
        {"a spin", [](Journey& game) { game.tap("SpinButton"); }, startCoins - 20},
        // The shop is in front, and goes; its coins come with the next start.
        {"a purchase", buyCoins, startCoins + package},
    };
    for (const auto& [play, save, coinsAfter] : cases) {
        SCOPED_TRACE(play);
        // The game's own service, but one whose database the test can fill.
        const TempFolder host;
        auto opened = service::openSqlite(host.path() / "records.sqlite");
        service::Database& database = *opened;
        const service::Service records(std::move(opened),
                                       {.content = app::Options().baked / "host", .log = [](std::string_view) {}});
        Journey game({.settings = host.write("settings.json", R"({"serviceUrl": ")" + records.address() + "\"}")});
        game.open(4);

        // The file may not grow, and another player's saves take what room is left.
        const auto setMostPages = [&](int pages) {
            database.use([&](service::SqlConnection& connection) {
                connection.run("PRAGMA max_page_count = " + std::to_string(pages), {});
            });
        };
        setMostPages(1);
        service::RecordStore store(database);
        const service::Caller filler{.playerId = "kvfiller0000",
                                     .secretHash = service::hashSecret(std::string(64, 'f'))};
        store.create(filler, {});
        const auto fillUp = [&] {
            for (int write = 0; write < 100'000; ++write)
                store.save(filler, {.writeId = fmt::format("{:016}", write)});
        };
        EXPECT_THROW(fillUp(), service::SqlNoRoom);

        save(game);
        game.waitUntilShown("btn-try-again");
        EXPECT_THAT(game.texts(),
                    testing::ElementsAre("Storage almost full. Please free up some space and try again... "));
        EXPECT_EQ(game.trace().count(NetworkEventType::ERROR), 0U);

        setMostPages(1'000'000'000);
        game.tap("btn-try-again");
        game.openLobby();
        EXPECT_EQ(game.state().record.balance, coinsAfter);
    }
}

constexpr int pirates = 4;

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
