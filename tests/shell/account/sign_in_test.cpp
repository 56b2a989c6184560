/*
 * Checks which player record a device ends up with after guest play, sign-in, sign-out, merging
 * and failures. The tests drive a Device through its screens, and then compare the player it plays
 * with the login file in its storage, the proofs tied to its secret and the rows in the service's
 * database. Devices made on the same folder one after another stand for restarts of one
 * installation, while another folder is another device. Tests damage files, edit rows or inject
 * network faults between those steps, and a reconnect makes the device go through its login again.
 * Counting the records shows that no stray one was made on the way.
 */
#include "platform/backend/device_secret.h"
#include "platform/runtime/files.h"
#include "service/secrets.h"
#include "tests/shell/account/device.h"

#include <algorithm>

namespace korvana::shell {
namespace {

using testing::ElementsAre;
using SignIn = AccountTest;

TEST_F(SignIn, AGuestIsMadeFromTheTemplateAndFindsTheRecordAgain) {
    // Without a WHERE this changes all rows there are, so it has to run before the guest exists.
    // The new record is expected to take over the balance but not the fbId.
    query("UPDATE PlayerObjects SET balance = 1234, xp = 1000, fbId = 'never copied'");
    std::string guest;
    {
        Device device(*this, phone);
        guest = device.playAsGuest().player();
        // An id is "kv" and ten lowercase letters or digits. The made-up ids in the tests below,
        // such as kvsecond0000, keep to this form where they are meant to pass as ids.
        EXPECT_THAT(guest, testing::MatchesRegex("kv[0-9a-z]{10}"));
        EXPECT_EQ(device.loginFile(), guest);
        EXPECT_EQ(device.balance(), 1234);
        EXPECT_EQ(device.cache().level(), 1);
        EXPECT_EQ(storedFbId(guest), "");
        using std::filesystem::perms;
        EXPECT_EQ(status(runtime::resolve(backend::DeviceSecret::file)).permissions(),
                  perms::owner_read | perms::owner_write);
    }
    // The first device is gone with its scope, so this one knows the guest only from what was left
    // in the folder.
    Device device(*this, phone);
    EXPECT_EQ(device.playAsGuest().player(), guest);
    EXPECT_EQ(device.screen, Screen::Lobby);

    // A record that the service has lost starts again under its old key.
    query("DELETE FROM PlayerObjects WHERE key = $1", {guest});
    device.reconnect();
    EXPECT_EQ(device.playAsGuest().player(), guest);
    EXPECT_EQ(stored(guest), 1234);
}

TEST_F(SignIn, ALoginIdThatTheDeviceCannotProveGivesBackThePlayerThatItDoes) {
    // The tablet's device lives for this one statement. Its player's record stays behind in the
    // database, and is a real one that the phone has no proof for.
    const std::string victim = Device(*this, tablet).playAsGuest().player();
    Device device(*this, phone);
    const std::string own = device.playAsGuest().player();
    // Taken after both guests exist, so the refused id must not lead to a third record.
    const int before = recordCount();
    runtime::writeFile("app-storage:/loginInfo.txt", victim);
    device.reconnect();
    device.playAsGuest();
    EXPECT_EQ(device.screen, Screen::Lobby);
    EXPECT_EQ(device.player(), own);
    EXPECT_EQ(recordCount(), before);
    EXPECT_EQ(device.loginFile(), own);
}

TEST_F(SignIn, ALoginFileThatNamesNobodyIsWrittenAgainWithThePlayerThatTheDevicePlayedLast) {
    Device device(*this, phone);
    const std::string first = device.playAsGuest().player();
    // A second record that the device's secret proves, which the device then plays as its own.
    const std::string second = "kvsecond0000";
    query("INSERT INTO PlayerObjects (key, balance, xp, collected, collectionTime, startIndex, wheelRotationMagn) "
          "VALUES ($1, 5, 0, 0, 0, -1, -1)",
          {second});
    // The table holds a hash of the secret, not the secret, so the row is made from the value that
    // this device holds.
    query("INSERT INTO DeviceProofs (player, secretHash) VALUES ($1, $2)",
          {second, service::hashSecret(backend::DeviceSecret().value())});
    runtime::writeFile("app-storage:/loginInfo.txt", second);
    device.reconnect();
    ASSERT_EQ(device.playAsGuest().player(), second);
    const int records = recordCount();

    const auto damageAndReconnect = [&](const std::string& content) {
        runtime::writeFile("app-storage:/loginInfo.txt", content);
        // Cleared before the reconnect, so that the count below covers this one login: the damage
        // must be reported exactly once.
        device.consoleLines.clear();
        device.reconnect();
        device.playAsGuest();
        EXPECT_EQ(std::ranges::count_if(device.consoleLines,
                                        [](const std::string& line) { return line.find("login file") != line.npos; }),
                  1)
            << content;
    };
    // The right id with a newline after it, a well-formed id that has no record, text that is no
    // id, and an empty file. All must lead to the second player, although the device can prove the
    // first as well.
    for (const std::string& content : {second + '\n', std::string("kv0000000000"), std::string("'--"), {}}) {
        damageAndReconnect(content);
        EXPECT_EQ(device.player(), second) << content;
        EXPECT_EQ(device.loginFile(), second);
    }
    // Played again as the device's own, the first comes last once more.
    runtime::writeFile("app-storage:/loginInfo.txt", first);
    // This login with an intact file is what makes the first player the last one played. Without
    // it the damaged file would lead back to the second.
    device.reconnect();
    device.playAsGuest();
    damageAndReconnect("\xff");
    EXPECT_EQ(device.player(), first);
    EXPECT_EQ(device.loginFile(), first);
    EXPECT_EQ(recordCount(), records);
}

TEST_F(SignIn, ADamagedOrWrongSecretLeavesAWayOn) {
    for (const bool wellFormed : {false, true}) {
        // A folder for each round, so that the second does not start with the secret and the login
        // file of the first.
        const test::TempFolder folder;
        std::string first;
        {
            Device device(*this, folder);
            first = device.playAsGuest().player();
            // As a whole this is valid JSON with a secret that does not belong to the player it
            // names. Its first 30 characters end inside the secret, after 18 of the 64 letters,
            // and so are no JSON at all.
            const std::string wrong = R"({"secret": ")" + std::string(64, 'a') + R"(", "proves": [")" + first + "\"]}";
            // Both files are overwritten, or the intact one could stand in for the other.
            for (const char* file : {backend::DeviceSecret::file, backend::DeviceSecret::copyFile})
                runtime::writeFile(file, wellFormed ? wrong : wrong.substr(0, 30));
        }
        Device device(*this, folder);
        if (wellFormed) {
            // A well-formed secret raises no question at the start. That it is wrong shows only
            // when the guest is to be played, and the reconnect after it leads to a new player.
            EXPECT_EQ(device.playAsGuest().screen, Screen::NetworkLost);
        } else {
            // The player is asked before anybody is played.
            EXPECT_EQ(device.screen, Screen::Empty);
            device.send(ApplicationEventType::SECRET_START_ANEW_REQ);
        }
        device.reconnect();
        EXPECT_EQ(device.playAsGuest().screen, Screen::Lobby);
        EXPECT_NE(device.player(), first);
        // The secret must not reach the console, not even in part. Both contents hold more than
        // eight of these letters in a row, so the check works in both rounds.
        EXPECT_THAT(device.consoleLines, testing::Each(testing::Not(testing::HasSubstr("aaaaaaaa"))));
    }
}

/// What the device holds when Alice signs in on it.
enum class Holds { Nothing, Guest, BrunosRecord, AlicesRecord };
enum class Answer { NotAsked, Confirm, Cancel };
// Devices is the record that the phone played before the sign-in, Alices the one made beforehand
// on the tablet, and New one that first appears with the sign-in.
enum class Record { None, Devices, Alices, New };

// One case of Alice signing in on the phone. The record played is the one in use after the
// sign-in, the record kept is the one that the login file names and that the device returns to
// after the sign-out. They differ where the question is cancelled: over a guest, a known Alice
// plays her own record while the file goes on naming the guest.
struct MergeRow {
    const char* name;
    bool aliceHasRecord;
    Holds holds;
    Answer answer;
    Record played;
    Record kept;
};

constexpr MergeRow mergeRows[] = {
    {"KnownAccountOnEmptyDevice", true, Holds::Nothing, Answer::NotAsked, Record::Alices, Record::Alices},
    {"KnownAccountOnItsOwnDevice", true, Holds::AlicesRecord, Answer::NotAsked, Record::Alices, Record::Alices},
    {"KnownAccountOverGuestConfirmed", true, Holds::Guest, Answer::Confirm, Record::Alices, Record::Alices},
    {"KnownAccountOverGuestCancelled", true, Holds::Guest, Answer::Cancel, Record::Alices, Record::Devices},
    {"NewAccountOnEmptyDevice", false, Holds::Nothing, Answer::NotAsked, Record::New, Record::New},
    {"NewAccountOverAnothersConfirmed", false, Holds::BrunosRecord, Answer::Confirm, Record::New, Record::New},
    {"NewAccountOverAnothersCancelled", false, Holds::BrunosRecord, Answer::Cancel, Record::New, Record::Devices},
    {"NewAccountOverGuestConfirmed", false, Holds::Guest, Answer::Confirm, Record::Devices, Record::Devices},
    {"NewAccountOverGuestCancelled", false, Holds::Guest, Answer::Cancel, Record::New, Record::Devices},
};

struct Merge : AccountTest, testing::WithParamInterface<MergeRow> {};

INSTANTIATE_TEST_SUITE_P(Rows, Merge, testing::ValuesIn(mergeRows), [](const auto& info) { return info.param.name; });

TEST_P(Merge, PlaysAndKeepsTheRightRecord) {
    const MergeRow& row = GetParam();
    // ids maps the roles in the row to real ids, and coins maps each id to the balance it should
    // have. Two roles may share an id, so coins has one entry for each record that should exist.
    std::map<Record, std::string> ids;
    std::map<std::string, double> coins;
    if (row.aliceHasRecord) {
        Device other(*this, tablet);
        other.signIn(Alice).data().addToBalance(200);
        // The inner assignment stores the id and serves as the key of the outer one. 10,200 is the
        // starting balance of 10,000 and the 200 just added.
        coins[ids[Record::Alices] = other.player()] = 10'200;
    }
    if (row.holds != Holds::Nothing) {
        Device earlier(*this, phone);
        row.holds == Holds::Guest ? earlier.playAsGuest()
                                  : earlier.signIn(row.holds == Holds::AlicesRecord ? Alice : Bruno);
        earlier.data().addToBalance(30);
        // If the phone holds Alice's own record, this is the id already entered from the tablet,
        // and the entry is overwritten with 10,230 instead of a second one being added.
        coins[ids[Record::Devices] = earlier.player()] = earlier.balance();
        earlier.signOut();
    }
    {
        Device device(*this, phone);
        const auto& questions = device.hear(MergeAccountsEventType::MERGE_REQ);
        device.signIn(Alice);
        if (row.answer != Answer::NotAsked) {
            EXPECT_THAT(questions, ElementsAre("Alice Amber"));
            device.answerMerge(row.answer == Answer::Confirm);
        }
        ASSERT_EQ(device.screen, Screen::Lobby);
        if (row.played == Record::New) {
            // emplace() reports false for a key that is already there, so this proves that the
            // record is new and not one of those made above.
            EXPECT_TRUE(coins.emplace(ids[Record::New] = device.player(), 10'000).second);
        }
        EXPECT_EQ(device.player(), ids[row.played]);
        EXPECT_EQ(device.loginFile(), ids[row.kept]);
        EXPECT_EQ(storedFbId(device.player()), socialIdOf(Alice));
        EXPECT_EQ(device.balance(), coins[device.player()]);
        // The 4 coins mark the record that was really played. If they landed in another one, the
        // comparison of all balances at the end would fail.
        device.data().addToBalance(4);
        coins[device.player()] += 4;
    }

    // Signed in at the start, she is not asked. Signed out, the device plays what it kept, and can prove no more.
    Device device(*this, phone);
    EXPECT_EQ(device.screen, Screen::Lobby);
    EXPECT_EQ(device.player(), ids[row.played]);
    device.signOut();
    // A kept record without a social account is a guest's, and needs the guest button. One that
    // belongs to an account is expected to be in play right after the sign-out.
    if (storedFbId(ids[row.kept]).empty())
        device.playAsGuest();
    EXPECT_EQ(device.screen, Screen::Lobby);
    EXPECT_EQ(device.player(), ids[row.kept]);
    // The device can prove the played record only if it is also the one it kept. After a cancelled
    // question Alice's record is out of its reach once she has signed out.
    EXPECT_EQ(backend::DeviceSecret().proves(ids[row.played]), row.played == row.kept);

    EXPECT_EQ(recordCount(), std::ssize(coins));
    for (const auto& [id, balance] : coins)
        EXPECT_EQ(stored(id), balance);
}

TEST_F(SignIn, AnAccountWithoutARecordThatIsSignedInAtTheStartGetsOneAndLeavesTheDeviceAlone) {
    std::string guest;
    {
        Device device(*this, phone);
        guest = device.playAsGuest().player();
        // The question is left open when the device goes away. Alice stays signed in, which is the
        // state that the next device starts from.
        EXPECT_EQ(device.signIn(Alice).screen, Screen::MergeQuestion);
    }
    Device device(*this, phone);
    EXPECT_EQ(device.screen, Screen::Lobby);
    EXPECT_EQ(storedFbId(device.player()), socialIdOf(Alice));
    EXPECT_EQ(storedFbId(guest), "");
    EXPECT_EQ(device.loginFile(), guest);

    const auto& pictures = device.hear(FacebookEventType::PROFILE_PIC_UPDATE);
    device.send(HeaderEventType::INIT_FB_PROFILE_PIC);
    device.signOut();
    // The first entry answers the request and still has its placeholders for the size. The empty
    // one comes from the sign-out, which takes the picture away.
    EXPECT_THAT(pictures,
                ElementsAre(network.address() + "/sandbox/" + socialIdOf(Alice) + "/picture?width={0}&height={1}", ""));
}

TEST_F(SignIn, AFailedLinkNeverStartsTheAccountOnAFreshRecord) {
    // Refuse leaves the link unmade, while DropAnswer lets it be made and loses the reply. Each
    // uses its own account and folder, so the first round does not affect the second.
    for (const auto& [fault, account] : {std::pair(Fault::Refuse, Alice), std::pair(Fault::DropAnswer, Bruno)}) {
        Device device(*this, account == Alice ? phone : tablet);
        const std::string guest = device.playAsGuest().player();
        const int records = recordCount();
        // Heard only from here on, so that the guest's own way into the lobby is not counted.
        const auto& lobbies = device.hear(PlayerDataEventType::INITIALIZED);
        network.inject(fault, "/link");
        device.signIn(account).answerMerge(true);
        EXPECT_EQ(device.screen, Screen::NetworkLost);
        EXPECT_TRUE(lobbies.empty());

        network.heal();
        device.reconnect();
        // Only the refused link has to be confirmed again. After the lost answer the account
        // already has the guest's record, and the reconnect finds it without a question.
        if (fault == Fault::Refuse)
            device.answerMerge(true);
        EXPECT_EQ(device.screen, Screen::Lobby);
        EXPECT_EQ(device.player(), guest);
        EXPECT_EQ(storedFbId(guest), socialIdOf(account));
        EXPECT_EQ(recordCount(), records);
    }
}

TEST_F(SignIn, AFailureAtAnyStepIsOneNetworkErrorAndTheReconnectFindsTheSameRecord) {
    Device device(*this, phone);
    const auto& errors = device.hear(NetworkEventType::ERROR);
    std::size_t expectedErrors = 0;
    // Makes one login fail at the given step. The count is raised by one each time, so a failure
    // that is reported twice or not at all is noticed.
    const auto failAt = [&](const char* step, Fault fault) {
        SCOPED_TRACE(step);
        network.inject(fault, step);
        device.reconnect();
        // The login screen appears only while nobody is signed in. Later reconnects go on with the
        // account by themselves.
        if (device.screen == Screen::Login)
            device.signIn(Alice);
        EXPECT_EQ(device.screen, Screen::NetworkLost);
        EXPECT_EQ(errors.size(), ++expectedErrors);
    };
    for (const char* step : {"/me", "/find-by-fb-id", "/find", "/template"}) {
        failAt(step, Fault::Refuse);
        failAt(step, Fault::Garble);
    }
    failAt("/connect", Fault::Refuse);
    failAt("/create", Fault::Refuse);
    // Up to here each failure came before a record could be written. The dropped answers have to
    // follow this check, since there the service does its work and only the reply is lost.
    EXPECT_EQ(recordCount(), 0);
    for (const char* step : {"/create", "/authenticate", "/load-or-create"})
        failAt(step, Fault::DropAnswer);
    failAt("/load-or-create", Fault::Garble);

    network.heal();
    device.reconnect();
    EXPECT_EQ(device.screen, Screen::Lobby);
    // Several attempts got as far as creating a record, yet all of them must have come to the same
    // one.
    EXPECT_EQ(recordCount(), 1);
    EXPECT_EQ(device.loginFile(), device.player());
}

TEST_F(SignIn, ASessionThatWasGivenUpDoesNotGoOn) {
    Device device(*this, phone);
    const auto& lobbies = device.hear(PlayerDataEventType::INITIALIZED);
    device.send(PlayerLoginEventType::LOGIN_AS_GUEST);
    // The error arrives while the guest login is still under way. Nothing of it may be carried on
    // after the reconnect, neither to the lobby nor to a new record.
    device.send(NetworkEventType::ERROR);
    device.reconnect();
    EXPECT_EQ(device.screen, Screen::Login);
    EXPECT_TRUE(lobbies.empty());
    EXPECT_EQ(recordCount(), 0);
}

TEST_F(SignIn, ASignInThatComesToNothingReturnsToWhereItBegan) {
    Device device(*this, phone);
    // The login screen has to come first, because playing as a guest after that round is what
    // leads to the lobby for the second.
    for (const Screen origin : {Screen::Login, Screen::Lobby}) {
        for (const Fault fault : {Fault::None, Fault::Refuse}) {
            network.inject(fault, "/accounts");
            device.askToSignIn();
            device.tap("sandbox-cancel");
            EXPECT_EQ(device.screen, origin);
        }
        if (origin == Screen::Login)
            device.playAsGuest();
    }
}

TEST_F(SignIn, ADeviceWithoutTheSocialNetworkReturnsToTheLoginScreen) {
    // The social library is taken away before the device starts. Asking to sign in must then leave
    // the login screen usable, which the guest login shows.
    Device device(*this, phone, {.equip = [](auto& extensions) { extensions.social.reset(); }});
    device.askToSignIn();
    EXPECT_EQ(device.playAsGuest().screen, Screen::Lobby);
    EXPECT_THAT(device.consoleLines, testing::Contains("[Korvana Rovuv] Social Network Library not supported"));
}

TEST_F(SignIn, ASignInThatTheNetworkHasForgottenEnds) {
    Device device(*this, phone);
    device.signIn(Alice);
    query("DELETE FROM SandboxSignIns");
    // A device that proves nobody, so that the guest is a new one.
    query("DELETE FROM DeviceProofs");
    runtime::writeFile("app-storage:/loginInfo.txt", "kvzzzzzzzzzz");
    device.reconnect();
    // The first reconnect still tries the forgotten sign-in and fails. That ends it, so the second
    // one gets to where a guest can play.
    EXPECT_EQ(device.screen, Screen::NetworkLost);
    device.reconnect();
    EXPECT_EQ(storedFbId(device.playAsGuest().player()), "");
}

} // namespace
} // namespace korvana::shell
