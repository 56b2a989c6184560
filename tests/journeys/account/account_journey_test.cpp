/*
 * Plays whole games and checks that a player's identity and coins outlive restarts, damaged files,
 * full storage and network faults. The usual path is to reach the lobby, change the balance, quit
 * or break something, start again, and compare the lobby with amounts noted earlier. Device files
 * are damaged between two runs, when no game has them in use. Three views of the same coins
 * matter: what the screen shows, what the device keeps, and what the service's record holds. The
 * tests on SharedService reach the service through a network object whose faults stay in force
 * until healed or replaced.
 */
#include "core/interfaces/player.h"
#include "core/interfaces/session.h"
#include "platform/backend/device_secret.h"
#include "platform/backend/outbox.h"
#include "platform/runtime/files.h"
#include "platform/sqlite/sqlite.h"
#include "service/record_store.h"
#include "service/secrets.h"
#include "service/service.h"
#include "shell/events/account_events.h"
#include "shell/events/session_events.h"
#include "tests/journeys/account/hosted_records.h"
#include "tests/journeys/account/shared_service.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <atomic>
#include <csignal>
#include <fstream>

namespace korvana::test {
namespace {

using shell::ApplicationEventType;
using shell::BalanceEventType;
using shell::NetworkEventType;

// The smallest round trip: a restart on the same data must give the same guest, so the lobby shows
// the starting coins plus the package. A new guest would show the starting coins alone.
TEST(AccountJourney, AGuestBuysCoinsQuitsAndFindsThemAgain) {
    Journey game;
    game.openLobby();
    buyCoins(game);
    game.restart();
    game.openLobby();
    expectLobbyWith(game, startCoins + package);
}

// Reads through the runtime's own storage path, so it gives the file of the game that runs now.
// The tests compare it whole with a player id, so the file must hold nothing but the id.
std::string loginFile() {
    return runtime::readFile("app-storage:/loginInfo.txt");
}

/// Another well-formed id: the same with its last letter changed.
std::string oneLetterChanged(std::string id) {
    // Any last letter but 'a' becomes 'a', and 'a' becomes 'b', so the result differs from the
    // input in every case: "kv1c" gives "kv1a", and "kv1a" gives "kv1b". The id must not be empty,
    // since back() needs a character.
    id.back() = id.back() == 'a' ? 'b' : 'a';
    return id;
}

// The second argument is pasted in as raw JSON, without quotes. That lets a caller pass a list, a
// bare string or an object, and even close the list and add a further field after it.
std::string secretFileWith(const std::string& secret, const std::string& proves) {
    return R"({"secret": ")" + secret + R"(", "proves": )" + proves + "}";
}

// One game and one data folder serve all rows, so each row starts from the files that the start
// before it repaired. The secret stays whole throughout; what is damaged is the login id, the list
// of proved players, or both.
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
    // Rows that leave the list alone test the login file by itself. The later rows write both
    // files, because a good login id could hide what the game does with a bad list, and the other
    // way round.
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
             // Quotes without brackets: the field is valid JSON, but a string where a list is
             // expected.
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
             // Only the first two characters are replaced, so the entry keeps the length and the
             // other characters of the real id and differs by its capitals alone.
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
             // 5000 characters, all of them letters, so that the length is what sets this entry
             // apart from an id.
             proves(list(std::string(5000, 'k')));
         }},
    };
    for (const auto& [name, damage] : damages) {
        SCOPED_TRACE(name);
        game.quit();
        // The login file goes before each damage. That alone is the whole of the "removed" row,
        // and it frees the name for the "unreadable" row, as a link cannot be created where a file
        // already stands.
        std::filesystem::remove(file);
        damage();
        game.restart();
        game.openLobby();
        expectLobbyWith(game, startCoins + package);
        // The start must also write the id back. Coins in the lobby alone would not show that the
        // next start finds the player without a repair.
        EXPECT_EQ(loginFile(), player);
        // This looks at the name itself and does not follow it, so it shows that the link from the
        // "unreadable" row has given way to a real file.
        EXPECT_FALSE(is_symlink(file));
        EXPECT_EQ(backend::DeviceSecret().value(), secret);
        EXPECT_EQ(backend::DeviceSecret().provedLast(), player);
        EXPECT_EQ(game.trace().count(NetworkEventType::ERROR), 0U);
    }
}

// The first part damages the secret in ways that leave a readable value somewhere, and expects the
// same player without a question. The second part leaves no readable value, and expects two
// confirmations before a new guest replaces the player.
TEST(AccountJourney, ADamagedDeviceSecretPlaysTheSamePlayerWhereverTheSecretIsWholeAndAsksBeforeANewOne) {
    const TempFolder data;
    const auto file = [&](const char* name) { return data.path() / "storage" / name; };
    const auto cutShort = [&](const char* name) {
        const std::string bytes = runtime::readPath(file(name));
        data.write(std::filesystem::path("storage") / name, bytes.substr(0, bytes.size() - 1));
    };
    // The text stops right after the opening quote, so not one digit of the secret is left to
    // recover.
    const auto garble = [&](const char* name) {
        data.write(std::filesystem::path("storage") / name, "{\"secret\": \"");
    };
    // One bit of a digit, such that the file still holds 64 hexadecimal digits.
    const auto changeADigit = [&](const char* name) {
        std::string bytes = runtime::readPath(file(name));
        // The 10 is the length of "secret":" with its quotes and colon, so the search starts at
        // the first digit. It relies on the form the game writes, with no blank after the colon.
        // Flipping the lowest bit turns '3' into '2' and 'b' into 'c', but 'a' and 'f' would leave
        // the hexadecimal digits and are passed over: in "af3" the '3' is the one that changes.
        for (std::size_t at = bytes.find(R"("secret":")") + 10;; ++at)
            if (const char changed = static_cast<char>(bytes.at(at) ^ 1);
                std::string_view("0123456789abcdef").find(changed) != std::string_view::npos) {
                bytes[at] = changed;
                break;
            }
        data.write(std::filesystem::path("storage") / name, bytes);
    };
    Journey game({.data = data.path()});
    game.openLobby();
    buyCoins(game);
    const std::string player = loginFile();
    const std::string secret = backend::DeviceSecret().value();
    const struct {
        const char* damage;
        std::function<void()> apply;
    } cases[] = {
        // The one file of the last version, which kept the players beside the secret.
        {"the last version's file without its last byte",
         [&] {
             // The copy and the proofs go first, or the start could take the secret or the player
             // from them. The list passed below closes itself and adds an "order" field, and the
             // cut then takes the final brace of that one file.
             std::filesystem::remove(file("deviceSecret.copy.json"));
             std::filesystem::remove(file("deviceProofs.json"));
             data.write("storage/deviceSecret.json",
                        secretFileWith(secret, "[\"" + player + "\"], \"order\": \"last proved last\""));
             cutShort("deviceSecret.json");
         }},
        {"the file without its last byte", [&] { cutShort("deviceSecret.json"); }},
        {"the file garbled", [&] { garble("deviceSecret.json"); }},
        {"its copy gone", [&] { std::filesystem::remove(file("deviceSecret.copy.json")); }},
        {"a digit of the secret changed in the file", [&] { changeADigit("deviceSecret.json"); }},
        {"the file cut before its brace, with 60 kB of blanks before the secret",
         [&] {
             std::string bytes = runtime::readPath(file("deviceSecret.json"));
             // The 9 is the length of "secret": with its quotes and colon, so the blanks land
             // between the colon and the value. JSON allows blanks there; the value just begins
             // 60,000 bytes later than usual, in a text that also lacks its end.
             bytes.insert(bytes.find(R"("secret":)") + 9, std::string(60'000, ' '));
             bytes.pop_back();
             data.write("storage/deviceSecret.json", bytes);
         }},
        {"both without their last byte",
         [&] {
             // Neither file is whole JSON now, yet each still holds all the digits, so the player
             // must come back without being asked.
             cutShort("deviceSecret.json");
             cutShort("deviceSecret.copy.json");
         }},
    };
    for (const auto& [damage, apply] : cases) {
        SCOPED_TRACE(damage);
        game.quit();
        apply();
        game.restart();
        game.openLobby();
        expectLobbyWith(game, startCoins + package);
        EXPECT_EQ(game.injector().get<core::ISessionModel>().playerId(), player);
        EXPECT_EQ(game.trace().count(NetworkEventType::ERROR), 0U);
        // Equal bytes show that the start repaired whichever file was damaged. The next case
        // depends on it, as it damages the files that this start left behind.
        EXPECT_EQ(runtime::readPath(file("deviceSecret.json")), runtime::readPath(file("deviceSecret.copy.json")));
    }

    // Beyond reading in both: the player is told before a new guest is made, and where the damaged file stays.
    game.quit();
    garble("deviceSecret.json");
    garble("deviceSecret.copy.json");
    game.restart();
    game.waitUntilShown("btn-start-anew");
    EXPECT_THAT(game.texts(), testing::ElementsAre("The key that shows your save is yours is damaged on this device, "
                                                   "which cannot reach your coins without it. Start anew as a new "
                                                   "guest, with a fresh purse of coins."));
    // No new id may reach the device while the question is open; otherwise the old player would be
    // replaced before anyone agreed.
    EXPECT_EQ(game.trace().count(ApplicationEventType::UPDATE_UID_ON_DEVICE), 0U);
    const auto damaged = [&] {
        return std::pair(runtime::readPath(file("deviceSecret.json")),
                         runtime::readPath(file("deviceSecret.copy.json")));
    };
    // Both files and the text are noted before the first tap, so that the way through CANCEL can
    // be compared with them byte for byte.
    const auto before = damaged();
    const auto first = game.texts();
    game.tap("btn-start-anew");
    game.waitUntilShown("btn-start-anew-sure");
    // Each damaged file by the name that it is kept under, on a line of its own.
    EXPECT_THAT(game.texts(),
                testing::ElementsAre(testing::MatchesRegex(
                    "Start anew as a new guest, with a fresh purse of coins\\? The damaged keys stay in "
                    "the game's data folder as\n"
                    "deviceSecret\\.damaged-[-0-9]+\\.json\ndeviceSecret\\.copy\\.damaged-[-0-9]+\\.json")));
    // CANCEL asks the first question again, and moves nothing.
    game.tap("btn-start-anew-cancel");
    game.waitUntilShown("btn-start-anew");
    EXPECT_EQ(game.texts(), first);
    EXPECT_EQ(damaged(), before);
    game.tap("btn-start-anew");
    game.waitUntilShown("btn-start-anew-sure");
    // This second confirmation is the step that gives up the old key. From here the lobby must
    // show the starting coins without the package, under another player id and another secret.
    game.tap("btn-start-anew-sure");
    game.openLobby();
    expectLobbyWith(game, startCoins);
    EXPECT_NE(game.injector().get<core::ISessionModel>().playerId(), player);
    EXPECT_NE(backend::DeviceSecret().value(), secret);
}

// Covers the two states in which the game cannot tell which key is right: both files lost, and two
// whole files that disagree. In each the game must stop and ask, with the login file still naming
// the player.
TEST(AccountJourney, AKeyThatTheLastReleaseKeptOrThatDiffersFromItsCopyIsAskedAboutAndThePlayerIsNotReplaced) {
    const TempFolder data;
    const TempFolder otherDevice;
    const auto file = [&](const char* name) { return data.path() / "storage" / name; };
    Journey game({.data = data.path()});
    game.openLobby();
    buyCoins(game);
    const std::string player = loginFile();
    const std::string secret = backend::DeviceSecret().value();
    const auto expectThePlayer = [&] {
        game.openLobby();
        expectLobbyWith(game, startCoins + package);
        EXPECT_EQ(game.injector().get<core::ISessionModel>().playerId(), player);
    };
    // The exact text matters, since it tells a missing key from two that differ. The other checks
    // show that the question came before any new id was written.
    const auto expectAsked = [&](const std::string& words) {
        game.waitUntilShown("btn-start-anew");
        EXPECT_THAT(game.texts(), testing::ElementsAre(words));
        EXPECT_EQ(game.trace().count(ApplicationEventType::UPDATE_UID_ON_DEVICE), 0U);
        EXPECT_EQ(loginFile(), player);
    };

    // The one file that the last release wrote, one start of this one, then both of the secret's files lost.
    game.quit();
    for (const char* name : {"deviceSecret.copy.json", "deviceProofs.json"})
        std::filesystem::remove(file(name));
    data.write("storage/deviceSecret.json",
               secretFileWith(secret, "[\"" + player + "\"], \"order\": \"last proved last\""));
    // This start finds only the older file and must bring the same player back. It also has to
    // write the copy, which is read below as the player's own key.
    game.restart();
    expectThePlayer();
    game.quit();
    const std::string kept = runtime::readPath(file("deviceSecret.copy.json"));
    // The login file is left in place, so the device still knows who the player was but has
    // nothing to prove it with.
    for (const char* name : {"deviceSecret.json", "deviceSecret.copy.json"})
        std::filesystem::remove(file(name));
    game.restart();
    expectAsked("The key that shows your save is yours is missing on this device, which cannot reach your coins "
                "without it. Start anew as a new guest, with a fresh purse of coins.");

    // Another device's whole file in the first file's place: either may be the player's, and neither is written over.
    game.quit();
    // The same Journey is pointed at an empty folder for one run, which makes a real key for
    // another guest. The folder is changed while the game is quit, and changed back before the two
    // keys are put side by side.
    game.options().data = otherDevice.path();
    game.restart();
    game.openLobby();
    game.quit();
    game.options().data = data.path();
    const std::string others = runtime::readPath(otherDevice.path() / "storage/deviceSecret.json");
    // The other guest's key takes the first place and the player's own the copy's. Both are whole,
    // so damage cannot decide between them.
    data.write("storage/deviceSecret.json", others);
    data.write("storage/deviceSecret.copy.json", kept);
    game.restart();
    expectAsked("The two keys that show your save is yours differ on this device, and either may be the one that "
                "reaches your coins: deviceSecret.json and deviceSecret.copy.json. Put the right one back in both, or "
                "start anew as a new guest, with a fresh purse of coins.");
    game.tap("btn-start-anew");
    game.waitUntilShown("btn-start-anew-sure");
    EXPECT_THAT(game.texts(), testing::ElementsAre(testing::HasSubstr(
                                  "The two keys stay in the game's data folder as\ndeviceSecret.damaged-")));
    game.tap("btn-start-anew-cancel");
    game.waitUntilShown("btn-start-anew");
    game.quit();
    // Asking and cancelling must leave both files byte for byte, or the player could no longer put
    // the right one back.
    EXPECT_EQ(runtime::readPath(file("deviceSecret.json")), others);
    EXPECT_EQ(runtime::readPath(file("deviceSecret.copy.json")), kept);

    // The player's own put back: the same player, with the coins.
    data.write("storage/deviceSecret.json", kept);
    // The first file was replaced just before and the copy already held the same bytes, so the two
    // agree again and no question is due.
    game.restart();
    expectThePlayer();
}

// Sets up two records that one secret proves and makes sort order and time of writing disagree.
// Taking the last id in the list would give the other record, without the bought coins.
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
        // The other record is written straight into the database while the game is quit, and the
        // block closes the database before the game opens it again. Hashing the device's own
        // secret is what makes this record one that the device can prove.
        const auto database = service::openSqlite(data.path() / "records.sqlite");
        service::RecordStore store(*database);
        const service::Caller caller{.playerId = other, .secretHash = service::hashSecret(secret)};
        store.create(caller, {});
        store.save(caller, {.writeId = "0123456789abcdef"});
    }
    game.restart();
    game.openLobby();
    // The purchase comes after the other record's save, which makes this player's record the one
    // written last. Without it the expected choice would be the other id.
    buyCoins(game);
    game.quit();
    // As a file was written before the order of play was kept: sorted, and without saying so.
    data.write("storage/deviceSecret.json", secretFileWith(secret, R"([")" + player + R"(", ")" + other + R"("])"));
    // An empty login file leaves the choice to the list.
    data.write("storage/loginInfo.txt", "");
    game.restart();
    game.openLobby();
    expectLobbyWith(game, startCoins + package);
    EXPECT_EQ(loginFile(), player);
}

// Each case makes a save fail for lack of room, expects the window that asks for space instead of
// a network error, then gives room and checks the record. A spin costs 20 coins here, so its
// record ends at the starting coins less 20.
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
        const HostedRecords host;
        service::Database& database = host.database;
        Journey game(host.options());
        game.open(4);

        // The file may not grow, and another player's saves take what room is left.
        const auto setMostPages = [&](int pages) {
            // SQLite keeps this limit for a connection and not in the file, so it has to be set
            // through the same database object that the service uses. A limit below the present
            // size is raised to that size, so asking for 1 page means that the file may not grow
            // at all.
            database.use([&](service::SqlConnection& connection) {
                connection.run("PRAGMA max_page_count = " + std::to_string(pages), {});
            });
        };
        setMostPages(1);
        service::RecordStore store(database);
        // A player of its own, with another secret, so that filling the database leaves the tested
        // player's balance alone.
        const service::Caller filler{.playerId = "kvfiller0000",
                                     .secretHash = service::hashSecret(std::string(64, 'f'))};
        store.create(filler, {});
        const auto fillUp = [&] {
            // Each save has a write id of its own, padded to 16 digits: 7 becomes
            // 0000000000000007. The rows use up the free space inside the pages that exist until a
            // new page is needed and refused. The upper bound ends the loop if the limit never
            // bites, so the test fails instead of running on.
            for (int write = 0; write < 100'000; ++write)
                store.save(filler, {.writeId = fmt::format("{:016}", write)});
        };
        EXPECT_THROW(fillUp(), service::SqlNoRoom);

        save(game);
        game.waitUntilShown("btn-try-again");
        EXPECT_THAT(game.texts(),
                    testing::ElementsAre("Storage almost full. Please free up some space and try again... "));
        EXPECT_EQ(game.trace().count(NetworkEventType::ERROR), 0U);

        // Room must be there before the tap, or TRY AGAIN would meet the same full database.
        setMostPages(1'000'000'000);
        game.tap("btn-try-again");
        game.openLobby();
        EXPECT_EQ(game.state().record.balance, coinsAfter);
    }
}

// The service runs as a process of its own, so that it can be killed in the middle of a game. The
// win has to live on the device through the end of the game and reach the record when a new
// process opens the same database.
TEST(AccountJourney, ABonusWinThatAStoppedServiceMissedReachesTheRecordAtTheNextStart) {
    const TempFolder host, phone;
    const auto startService = [&](const std::string& listen) {
        return std::make_unique<ChildProcess>(
            std::vector<std::string>{runtime::executableFolder() / "korvana-service", "--listen", listen, "--db",
                                     host.path() / "records.sqlite", "--content", app::Options().baked / "host"});
    };
    // Port 0 lets the system choose a free port. The service prints its address, and that line is
    // read both to learn the port and to wait until the service is up.
    auto service = startService("127.0.0.1:0");
    const std::string line = service->readLine().value();
    const std::string address = line.substr(line.find("http://"));
    const app::Options options{.data = phone.path(),
                               .settings = host.write("settings.json", R"({"serviceUrl": ")" + address + "\"}")};

    Journey game(options);
    openThePiratesBonus(game);
    const double beforeTheBonus = game.state().balance;
    // SIGKILL cannot be caught, so the service gets no chance to finish work. The balance was
    // noted just before, which lets the check below show that the win came after the kill.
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

/// The balance that the header drew last before the game said that it could not go on: one that it was given in the
/// same turn as that was never drawn.
double lastShown(Journey& game) {
    // Stops at the first failed start and takes the last balance update with an earlier time. With
    // 500 at second 3, then 700 and the failure both at second 4, it gives 500. Without a failure
    // the last update counts, and without any update the result is 0.
    const auto& events = game.trace().events();
    const auto failed =
        std::ranges::find(events, ApplicationEventType::START_UP_FAILED.name(), &drive::TracedEvent::type);
    double shown = 0;
    for (auto event = events.begin(); event != failed; ++event)
        if (event->type == BalanceEventType::UPDATE.name() &&
            (failed == events.end() || event->seconds < failed->seconds))
            shown = std::stod(event->payload);
    return shown;
}

// Needs a real small disk, so it is skipped where the process may not mount one. Each block has a
// disk and a game of its own, and compares the coins that were drawn with those that are there
// after the disk has room again.
TEST(AccountJourney, OnAFullDiskTheGameSaysSoBeforeItShowsCoinsThatItCannotKeep) {
    if (!SmallDisk::canMount())
        GTEST_SKIP() << "This process may not mount a small disk";
    {
        SCOPED_TRACE("a spin, TRY AGAIN on the full disk, then room and TRY AGAIN");
        const SmallDisk data(200);
        Journey game({.data = data.path()});
        game.open(pirates);
        // A service that takes its time to answer does not leave the screen showing coins that are kept nowhere.
        game.runtime().setAnswerDelays(1, 0);
        data.fill();
        const std::string askForRoom = "Storage almost full. Please free up some space and try again... ";
        // The first round taps the spin button and the second TRY AGAIN, with the disk still full.
        // Both must end at the same window with no spin counted, so trying again cannot let a
        // stake slip through.
        for (int tap = 0; tap < 2; ++tap) {
            game.tap(tap == 0 ? "SpinButton" : "btn-try-again");
            game.waitUntilShown("btn-try-again");
            EXPECT_THAT(game.texts(), testing::Contains(askForRoom));
            // The spin did not start: its stake is neither on the screen nor on its way to the record.
            EXPECT_EQ(paidSpins(game), 0U);
            EXPECT_EQ(game.state().balance, startCoins);
        }
        EXPECT_EQ(lastShown(game), startCoins);
        game.runtime().setAnswerDelays(0, 0);
        data.makeRoom();
        game.tap("btn-try-again");
        game.playUntil("the machine at rest", [&] { return game.rests(); });
        EXPECT_EQ(paidSpins(game), 1U);
        // The win of the spin is not fixed in advance, so the balance at rest is noted and the
        // lobby is held to it.
        const double played = game.state().balance;
        game.openLobby();
        expectLobbyWith(game, played);
    }
    {
        SCOPED_TRACE("a bonus game, then the end of the game and room");
        const SmallDisk data(200);
        Journey game({.data = data.path()});
        openThePiratesBonus(game);
        game.runtime().setAnswerDelays(1, 0);
        data.fill();
        // Whether the last bytes of the disk still take the bonus's save or not, the screen shows only what is kept.
        game.playUntil("the window that asks for room", [&] { return game.isShown("btn-try-again"); });
        // Taken before the restart, because it is read from the trace of the run that failed. The
        // next start must show exactly this amount, whether or not it includes the win.
        const double shown = lastShown(game);
        game.runtime().setAnswerDelays(0, 0);
        game.quit();
        data.makeRoom();
        game.restart();
        game.openLobby();
        expectLobbyWith(game, shown);
    }
}

// Each block ends one device's game before the next begins. The account gets one package on the
// phone and one on the tablet, so the phone ends at the starting coins plus two packages. The
// tablet's own guest keeps just its starting coins: they are not added to the account, and they
// are back on screen after signing out.
TEST_F(SharedService, CoinsFollowTheSocialAccountToAnotherDevice) {
    {
        Journey game(device(phone));
        game.openLobby();
        buyCoins(game);
        game.tapInTurn({"btn-close-coin-package", "btn-settings", "btn-fb", "sandbox-account-1", "btn-ok"});
        expectLobbyWith(game, startCoins + package);
    }
    {
        Journey game(device(tablet));
        game.tapInTurn({"btn-fb-connect", "sandbox-cancel", "btn-later"});
        expectLobbyWith(game, startCoins);
        game.tapInTurn({"btn-settings", "btn-fb", "sandbox-account-1", "btn-merge-cancel"});
        expectLobbyWith(game, startCoins + package);
        buyCoins(game);
        game.tapInTurn(
            {"btn-close-coin-package", "btn-settings", "btn-settings-signout", "btn-signout-up", "btn-later"});
        expectLobbyWith(game, startCoins);
    }
    Journey game(device(phone));
    expectLobbyWith(game, startCoins + 2 * package);
}

TEST_F(SharedService, APurchaseWhoseWriteIsLostArrivesWithTheReconnect) {
    Journey game(device(phone));
    game.openLobby();
    // Only saves are refused; other requests still pass. The purchase therefore completes on the
    // device while its write does not reach the record, and the network is healed before the
    // reconnect is tapped.
    network.inject(Fault::Refuse, "/save");
    buyCoins(game);
    game.until(NetworkEventType::ERROR);
    network.heal();
    // The shop stays open under the network-lost pop-up, and in front of the login screen after it.
    game.tapInTurn({"btn-reconnect", "btn-close-coin-package", "btn-later"});
    expectLobbyWith(game, startCoins + package);
}

} // namespace
} // namespace korvana::test

namespace korvana::test {
namespace {

/// Logs in as a guest, if asked, and waits for the window that stops the start.
void startUntilTheWindow(Journey& game) {
    // The condition is tried again and again, and it also acts: it taps the guest button whenever
    // that is in the way. A start that asks for no login passes through the same code.
    game.waitFor("the window that stops the start", [&] {
        if (game.isShown("btn-later"))
            game.tap("btn-later");
        return game.isShown("btn-try-again");
    });
}

/// Runs statements on a store of the device's, as something other than the game might have left it.
void changeStore(const std::filesystem::path& file, const std::string& sql) {
    // A failing statement is recorded as a test failure with SQLite's message instead of an
    // exception that would end the test without it. The test goes on after it.
    try {
        sqlite::Database(file).run(sql);
    } catch (const sqlite::Error& error) {
        ADD_FAILURE() << error.what();
    }
}

// Both answers mean "not now", so the game must send the save again by itself. Each round has a
// data folder of its own and thus a new player, and the wait for the record takes place before any
// restart, so a restart cannot be what delivered the win.
TEST_F(SharedService, ABonusWinThatAProxyAsksToSendLaterReachesTheRecordWithoutAWordToThePlayer) {
    for (const Fault fault : {Fault::RateLimit, Fault::RequestTimeout}) {
        SCOPED_TRACE(fault == Fault::RateLimit ? "429" : "408");
        const TempFolder data;
        Journey game(device(data));
        openThePiratesBonus(game);
        const double beforeTheBonus = game.state().balance;
        // The bonus game's.
        spoilTheNextCoins(fault);
        game.playUntil("the machine at rest", [&] { return game.rests(); });
        const double shown = game.state().balance;
        EXPECT_GT(shown, beforeTheBonus);
        game.waitFor("the record to have what the screen shows", [&] { return game.state().record.balance == shown; });
        EXPECT_EQ(game.trace().count(NetworkEventType::ERROR), 0U);
        network.heal();
        game.restart();
        game.openLobby();
        expectLobbyWith(game, shown);
    }
}

TEST_F(SharedService, ASaveThatTheServiceRefusesForGoodIsToldAndTheScreenTakesTheRecord) {
    Journey game(device(phone));
    game.open(pirates);
    // The count of 1 limits the conflict to the next save, the one the spin sends first; later
    // ones pass. The refusal is final, so the screen has to give way to the record, which still
    // stands at the starting coins.
    network.inject(Fault::Conflict, "/save", 1);
    game.tap("SpinButton");
    game.waitUntilShown("btn-try-again");
    EXPECT_THAT(game.texts(), testing::Contains(testing::HasSubstr("Your record did not take one of your latest")));
    EXPECT_EQ(game.trace().count(NetworkEventType::ERROR), 0U);
    game.tap("btn-try-again");
    game.openLobby();
    expectLobbyWith(game, game.state().record.balance);
    EXPECT_EQ(game.state().record.balance, startCoins);
}

// Two values go to the same field, 4 while saves are refused and 7 once they pass. If the later
// write overtook the held one, the 4 would land last and the restart would read 4.
TEST_F(SharedService, AWriteMadeWhileAReconnectIsUnderWayGoesAfterTheOneThatWasHeld) {
    Journey game(device(phone));
    game.openLobby();
    // The rule holds a reference to this flag, so clearing it lets saves through at once without a
    // new rule. It is atomic because the rule may read it while the test changes it.
    std::atomic<bool> refuseSaves = true;
    network.setRule([&](const std::string& path, const std::string&) {
        return path.ends_with("/save") && refuseSaves ? Fault::Refuse : Fault::None;
    });
    auto& data = game.injector().get<core::IPlayerDataService>();
    data.saveMegaBonusAmountsStartIndex(4);
    game.until(NetworkEventType::ERROR);

    // Each answer takes a second of the game's time, so that there is time to play while the proof is on its way.
    game.runtime().setAnswerDelays(1, 0);
    // Counted before the tap, so that a higher number later means a new proof and not one from the
    // first login.
    const int proofs = network.requestCount("/authenticate");
    game.waitUntilShown("btn-reconnect");
    game.wait(0.6);
    game.tap("btn-reconnect");
    game.waitFor("the proof on its way", [&] {
        if (game.isShown("btn-later"))
            game.tap("btn-later");
        return network.requestCount("/authenticate") > proofs;
    });
    // Saves are let through before the second write is made. The 7 then has an open way while the
    // 4 is still held, which is the moment when the order could go wrong.
    refuseSaves = false;
    data.saveMegaBonusAmountsStartIndex(7);
    game.runtime().setAnswerDelays(0, 0);
    game.waitUntilShown("btn-settings");
    game.restart();
    game.openLobby();
    EXPECT_EQ(game.injector().get<core::IPlayerCacheModel>().megaBonusAmountsStartIndex(), 7);
}

TEST_F(SharedService, DamagedKeptSavesAreSaidInTheWindowAndTheRestReachTheRecord) {
    const std::filesystem::path store = phone.path() / "storage/outbox.sqlite";
    // The three amounts differ, so the final record tells which rows arrived: 103 extra coins mean
    // that the 100 and the 3 did and the 20 did not. The refusal stays in force after this game
    // ends, so nothing is delivered before the store is damaged.
    const auto keepThree = [&] {
        Journey game(device(phone));
        game.openLobby();
        network.inject(Fault::Refuse, "/save");
        auto& data = game.injector().get<core::IPlayerDataService>();
        data.addToBalance(100);
        data.addToBalance(20);
        data.addToBalance(3);
        game.until(NetworkEventType::ERROR);
    };
    const auto garble = [&](std::streamoff at) {
        // Opening for reading and writing keeps the file's content and length, where writing alone
        // would empty it. At offset 0 the 21 characters cover SQLite's 16-byte signature and a
        // little more, so the file no longer counts as a database.
        std::fstream file(store, std::ios::in | std::ios::out | std::ios::binary);
        file.seekp(at);
        file << "not what SQLite wrote";
    };
    const struct {
        const char* damage;
        std::function<void()> apply;
        double record;
    } cases[] = {
        {"one row that is no save",
         [&] {
             // The smallest sequence plus one is the second row, which holds the 20. Its JSON now
             // breaks off, while the rows on either side stay as they were.
             changeStore(store, "UPDATE saves SET change = '{\"set\": {' WHERE sequence = "
                                "(SELECT min(sequence) + 1 FROM saves)");
         },
         startCoins + 103},
        {"one row with a short write id",
         [&] {
             // The same row again, but its change stays readable; only its write id is one
             // character short of the usual 16.
             changeStore(store, "UPDATE saves SET writeId = '0123456789abcde' WHERE sequence = "
                                "(SELECT min(sequence) + 1 FROM saves)");
         },
         startCoins + 103},
        {"emptied", [&] { std::filesystem::resize_file(store, 0); }, startCoins},
        {"its header garbled", [&] { garble(0); }, startCoins},
    };
    for (const auto& [damage, apply, record] : cases) {
        SCOPED_TRACE(damage);
        // A clean folder gives each case a new player, so coins from one case cannot add to the
        // next.
        std::filesystem::remove_all(phone.path());
        std::filesystem::create_directories(phone.path());
        keepThree();
        // Everything after this counts on three kept rows. With fewer, the amounts expected would
        // say nothing about the damage, so the test stops here.
        ASSERT_EQ(backend::Outbox::countIn(store), 3U);
        apply();
        network.heal();

        Journey game(device(phone));
        startUntilTheWindow(game);
        EXPECT_THAT(game.texts(), testing::Contains(testing::HasSubstr("could not be read on this device")));
        game.tap("btn-try-again");
        game.openLobby();
        expectLobbyWith(game, record);
        // The damaged row must go as well. If it stayed, the same warning could come back at each
        // start.
        EXPECT_EQ(backend::Outbox::countIn(store), 0U);
    }
}

// The game runs once to make a player and is closed before the older file is written for that
// player. The start after it has to move the entries in, tell of the one it cannot read, and
// deliver the others.
TEST_F(SharedService, SavesKeptByAnOlderDeviceAreMovedInAndOneBadEntryCostsOnlyItself) {
    std::string player;
    {
        Journey game(device(phone));
        game.openLobby();
        player = loginFile();
    }
    const auto save = [&](const char* writeId, double coins) {
        // Doubled braces stand for single ones in the format, so the first entry ends in "set":
        // {}, "add": {"balance": 100}}.
        return fmt::format(R"({{"player": "{}", "writeId": "{}", "set": {{}}, "add": {{"balance": {}}}}})", player,
                           writeId, coins);
    };
    // The middle write id has 15 characters and its neighbours 16, which makes it the one bad
    // entry. Its 20 coins are lost and 100 + 3 = 103 arrive.
    phone.write("storage/keptSaves.json", fmt::format(R"({{"saves": [{}, {}, {}]}})", save("00000000000000a1", 100),
                                                      save("0000000000000a2", 20), save("00000000000000a3", 3)));
    Journey game(device(phone));
    startUntilTheWindow(game);
    EXPECT_THAT(game.texts(), testing::Contains(testing::HasSubstr("1 of your latest changes could not be read")));
    game.tap("btn-try-again");
    game.openLobby();
    expectLobbyWith(game, startCoins + 103);
    // The old file must be gone once its entries are moved in, or a later start would find them
    // again.
    EXPECT_FALSE(std::filesystem::exists(phone.path() / "storage/keptSaves.json"));
}

} // namespace
} // namespace korvana::test

namespace korvana::test {
namespace {

// The service applied the stake, but the device never heard so and still holds the save. The next
// start sends it again to a service that has forgotten its write id, and the balance must not fall
// by a second stake.
TEST_F(SharedService, AStakeWhoseAnswerWasLostCountsOnceAtTheNextStartHoweverLongAfter) {
    double shown = 0;
    {
        Journey game(device(phone));
        game.open(pirates);
        // The stake reaches the service, and every answer to it is lost on the way back.
        network.setRule([](const std::string& path, const std::string& body) {
            // A negative balance change is how the rule knows a stake from the other saves, which
            // go through. The request is passed on and only its answer is dropped, so the record
            // already has the stake.
            return path.ends_with("/save") && body.find(R"("balance":-)") != std::string::npos ? Fault::DropAnswer
                                                                                               : Fault::None;
        });
        game.tap("SpinButton");
        game.until(NetworkEventType::ERROR);
        shown = game.state().balance;
        // Record and screen agree although the game reported an error. This proves that the answer
        // was lost and not the save.
        EXPECT_EQ(game.state().record.balance, shown);
    }
    network.heal();
    // Days pass, and the service no longer knows the stake's write id.
    service::RecordStore(*service::openSqlite(host.path() / "records.sqlite"), std::chrono::seconds(0))
        .forgetOldWrites();

    // The amount expected is the one shown before the stop. If the stake were applied again, the
    // lobby would show one stake less.
    Journey game(device(phone));
    game.openLobby();
    expectLobbyWith(game, shown);
}

} // namespace
} // namespace korvana::test
