#include "service/postgres/postgres_database.h"
#include "service/record_store.h"
#include "service/service.h"
#include "tests/service/client.h"
#include "tests/support/postgres/temporary_postgres.h"

#include <gmock/gmock.h>

#include <future>

namespace korvana::service {
namespace {

using testing::HasSubstr;
const std::string phone(32, 'a');
const std::string tablet = "0123456789abcdef0123456789abcdef";

const json freshRecord = json::parse(R"({"balance": 10000, "xp": 0, "fbId": "",
    "hourlyBonus": {"collected": 0, "collectionTime": 0}, "megaBonus": {"startIndex": -1, "wheelRotationMagn": -1}})");

/// Two instances of the service over one database, started at the same moment.
class Contract : public testing::TestWithParam<std::string> {
protected:
    Contract() {
        if (GetParam() == "PostgreSQL")
            postgres = std::make_unique<test::TemporaryPostgres>();
        auto starting = std::async(std::launch::async, [this] { return startInstance(); });
        first = startInstance();
        second = starting.get();
        one = std::make_unique<Client>(first->address());
        other = std::make_unique<Client>(second->address());
    }

    std::unique_ptr<Database> open() {
        return postgres ? openPostgres(postgres->address(), 4) : openSqlite(folder.path() / "records.sqlite");
    }

    /// Forgets the write ids as the service does once its clock has gone past the time that it keeps them.
    void forgetWriteIds() {
        auto database = open();
        RecordStore(*database, std::chrono::seconds(0)).forgetOldWrites();
    }

    /// Changes the database behind the service's back.
    void change(const std::string& script) {
        open()->setUp([&](SqlConnection& connection) { connection.execute(script); });
    }

    std::unique_ptr<Service> startInstance() {
        return std::make_unique<Service>(open(), ServiceOptions{.gameId = gameId, .log = [](std::string_view) {}});
    }

    /// How the database finds the proofs of one secret, in its own words.
    std::string planOfProofLookUp() {
        std::string plan;
        open()->setUp([&](SqlConnection& connection) {
            // PostgreSQL would rather read a table this small whole.
            if (postgres)
                connection.execute("SET LOCAL enable_seqscan = off; SET LOCAL enable_bitmapscan = off");
            const auto row = connection.run(std::string(postgres ? "EXPLAIN" : "EXPLAIN QUERY PLAN") +
                                                R"( SELECT "player" FROM "DeviceProofs" WHERE "secretHash" = 'a')",
                                            {});
            plan = std::get<std::string>(row.value().back());
        });
        return plan;
    }

    /// Runs so many clients at once, taking the instances in turn.
    void race(int count, const std::function<void(Client&, int)>& run) {
        std::vector<std::jthread> threads;
        for (int index = 0; index < count; ++index) {
            threads.emplace_back([&, index] {
                Client client((index % 2 ? first : second)->address());
                run(client, index);
            });
        }
    }

    test::TempFolder folder;
    std::unique_ptr<test::TemporaryPostgres> postgres;
    std::unique_ptr<Service> first, second;
    std::unique_ptr<Client> one, other;
};

INSTANTIATE_TEST_SUITE_P(Stores, Contract, testing::Values("SQLite", "PostgreSQL"),
                         [](const auto& info) { return info.param; });

TEST_P(Contract, ARecordStartsAsTheTemplateAndChangesOnlyInWhatIsSaved) {
    EXPECT_EQ(one->call("template", json::object()).body["record"], freshRecord);
    const json player{{"userId", "kvaaaaaaaaaa"}, {"secret", newSecret()}};
    const json key{{"key", "kvaaaaaaaaaa"}};
    EXPECT_EQ(one->call("find", key).body, (json{{"exists", false}, {"linked", false}}));

    json expected = with(freshRecord, {{"xp", 7}});
    EXPECT_EQ(one->call("create", player, {{"record", {{"xp", 7}}}}).body["record"], expected);
    EXPECT_EQ(other->call("find", key).body, (json{{"exists", true}, {"linked", false}}));

    other->save(player, json::parse(R"({"add": {"balance": -0.1, "hourlyBonus": {"collected": 2}},
        "set": {"hourlyBonus": {"collectionTime": 1798306875}, "megaBonus": {"startIndex": 2000000000}}})"));
    expected["balance"] = 10000 - 0.1;
    expected["hourlyBonus"] = {{"collected", 2}, {"collectionTime", 1798306875}};
    expected["megaBonus"]["startIndex"] = 2'000'000'000;
    EXPECT_EQ(one->call("load-or-create", player).body["record"], expected);

    const json lost{{"userId", "kvbbbbbbbbbb"}, {"secret", newSecret()}};
    EXPECT_EQ(one->call("load-or-create", lost).body["record"], freshRecord);
    EXPECT_EQ(other->record(lost), freshRecord);
}

TEST_P(Contract, AChangeOfAnyShapeChangesWhatItNamesAndNothingElse) {
    // More shapes than have statements of their own, so that some are made as changes of every member; every other
    // one comes from a device in its order.
    const json player = one->newGuest("kvshapes0000");
    const std::string device(32, 'c');
    json expected = one->record(player);
    const std::pair<const char*, const char*> places[] = {
        {nullptr, "balance"},         {nullptr, "xp"},
        {"hourlyBonus", "collected"}, {"hourlyBonus", "collectionTime"},
        {"megaBonus", "startIndex"},  {"megaBonus", "wheelRotationMagn"}};
    for (int shape = 1; shape < 64; ++shape) {
        json change{{"set", json::object()}, {"add", json::object()}};
        for (int member = 0; member < 6; ++member) {
            if ((shape >> member & 1) == 0)
                continue;
            const auto at = [&, place = places[member]](json& object) -> json& {
                return place.first ? object[place.first][place.second] : object[place.second];
            };
            // Set and added to, set, or added to.
            const int how = (shape + member) % 3;
            if (how < 2)
                at(change["set"]) = at(expected) = shape;
            if (how != 1) {
                at(change["add"]) = 1;
                at(expected) = at(expected).get<double>() + 1;
            }
        }
        if (shape % 2 == 1)
            change = with(change, fromDevice(device, shape));
        SCOPED_TRACE(change.dump());
        ASSERT_EQ(one->save(player, change).status, 200);
        EXPECT_EQ(other->record(player), expected);
    }
}

TEST_P(Contract, WhatIsNotAllowedIsRefusedAndChangesNothing) {
    const json victim = one->newGuest("kvvictim0000");
    const json thief = one->newGuest("kvthief00000");
    const json wrongSecret = with(victim, {{"secret", newSecret()}});
    const json othersRecord = with(thief, {{"userId", "kvvictim0000"}});
    const json othersSignIn{{"userId", "kvvictim0000"}, {"socialToken", one->signIn(bruno)}};
    const json forgedSignIn{{"userId", "kvvictim0000"}, {"socialToken", newSecret()}};
    const json theTemplate = with(thief, {{"userId", "kv0000000000"}});
    const json write = with(addCoins(-5), {{"writeId", "0123456789abcdef"}});
    const json emptyRecord{{"record", json::object()}};

    const struct {
        const char* operation;
        json credentials, arguments;
        int status;
    } cases[] = {
        {"authenticate", wrongSecret, write, 403},
        {"authenticate", with(othersRecord, othersSignIn), write, 403},
        {"load", wrongSecret, write, 403},
        {"load-or-create", othersRecord, write, 403},
        {"save", wrongSecret, write, 403},
        {"save", othersRecord, write, 403},
        {"save", othersRecord, with(write, purchase("paid", 5)), 403},
        {"save", othersSignIn, write, 403},
        {"save", othersRecord, with(write, fromDevice(phone, 1)), 403},
        {"save", forgedSignIn, write, 401},
        {"save", {{"userId", "kvvictim0000"}}, write, 403},
        {"save", with(victim, {{"gameId", "another"}}), write, 401},
        {"save", theTemplate, write, 403},
        {"create", theTemplate, emptyRecord, 403},
        {"create", othersRecord, emptyRecord, 409},
        {"create", with(thief, {{"userId", "kvnew0000000"}}), {{"record", {{"fbId", alice}}}}, 401},
        {"link", othersSignIn, {{"fbId", bruno}}, 403},
        {"link", with(othersRecord, othersSignIn), {{"fbId", bruno}}, 403},
        {"link", with(victim, forgedSignIn), {{"fbId", bruno}}, 401},
        {"link", with(victim, othersSignIn), {{"fbId", alice}}, 401},
        {"link", victim, {{"fbId", ""}}, 401},
        {"find-by-fb-id", othersSignIn, {{"fbId", alice}}, 401},
        {"find", json::object(), {{"key", "kv' OR '1'='1"}}, 400},
        {"save", with(thief, {{"userId", R"(kv'; DROP TABLE "PlayerObjects"; --)"}}), write, 400},
        {"save", victim, with(write, {{"writeId", "%%%%%%%%%%%%%%%%"}}), 400},
        {"save", victim, with(write, addCoins("5")), 400},
        {"save", victim, with(write, addCoins(1e300)), 400},
        {"save", victim, with(write, {{"set", {{"fbId", bruno}}}}), 400},
        {"save", victim, with(write, {{"set", {{"megaBonus", {{"startIndex", 0.5}}}}}}), 400},
        {"save", victim, with(write, purchase("", 5)), 400},
    };
    for (const auto& [operation, credentials, arguments, status] : cases) {
        SCOPED_TRACE(std::string(operation) + ' ' + credentials.dump() + arguments.dump());
        const Answer answer = other->call(operation, credentials, arguments);
        EXPECT_EQ(answer.status, status);
        EXPECT_THAT(answer.body.dump(), testing::Not(testing::HasSubstr("balance")));
    }
    // A device's name and number come together, or not at all.
    for (const json& place :
         {json{{"device", phone}}, json{{"sequence", 1}}, fromDevice(phone.substr(1), 1), fromDevice(phone + "a", 1),
          fromDevice(std::string(32, 'A'), 1), fromDevice(std::string(32, 'g'), 1), fromDevice(5, 1),
          fromDevice(nullptr, 1), fromDevice(phone, 0), fromDevice(phone, -1), fromDevice(phone, 1.5),
          fromDevice(phone, 9007199254740992), fromDevice(phone, 1e300), fromDevice(phone, "1"),
          fromDevice(phone, nullptr)}) {
        EXPECT_EQ(other->call("save", victim, with(write, place)).status, 400) << place.dump();
    }
    for (const char* body : {"", "{", "[]", "null", R"({"gameId": 5})", "\xff\xfe", R"({"gameId": ""} {})",
                             "{\"gameId\": \"\xff\"}", R"({"gameId": "", "connectionId": "public"},)"})
        EXPECT_EQ(other->post("/records/save", body).status, 400) << body;
    EXPECT_EQ(Client(first->address()).call("save", victim, with(write, {{"pad", std::string(5000, ' ')}})).status,
              413);

    EXPECT_EQ(one->record(victim), freshRecord);
    EXPECT_EQ(one->call("load", othersRecord).status, 403);
    EXPECT_EQ(one->call("template", json::object()).body["record"], freshRecord);
    // The refused purchase has not used its token up, and a token is only ever data.
    one->save(victim, purchase("paid", 5));
    EXPECT_EQ(one->save(victim, purchase("');DELETE/**/FROM\"Purchases\";--", 1)).body["record"]["balance"], 10006);
    // Nor has a stranger's save taken the first number of the victim's device.
    EXPECT_EQ(one->save(victim, with(addCoins(1), fromDevice(phone, 1))).body["record"]["balance"], 10007);
}

TEST_P(Contract, ARecordAndASocialAccountAreLinkedOnce) {
    const json signIn{{"socialToken", one->signIn(alice)}, {"fbId", alice}};
    const json phone = one->newGuest("kvphone00000");
    const json tablet = one->newGuest("kvtablet0000");
    EXPECT_EQ(other->call("find-by-fb-id", signIn).body["key"], nullptr);
    EXPECT_EQ(other->call("link", phone, signIn).status, 200);
    EXPECT_EQ(one->call("find-by-fb-id", signIn).body["key"], "kvphone00000");
    EXPECT_EQ(one->call("find", {{"key", "kvphone00000"}}).body["linked"], true);

    EXPECT_EQ(one->call("link", tablet, signIn).status, 409);
    EXPECT_EQ(one->call("link", phone, {{"socialToken", one->signIn(bruno)}, {"fbId", bruno}}).status, 409);
    EXPECT_EQ(one->call("create", with(signIn, {{"userId", "kvsecond0000"}}), {{"record", {{"fbId", alice}}}}).status,
              409);

    // The sign-in alone plays the record; only shown together with a secret does it leave the device a proof.
    const json tabletAsAlice = with(tablet, {{"userId", "kvphone00000"}});
    EXPECT_EQ(one->save(with(signIn, {{"userId", "kvphone00000"}}), addCoins(1)).status, 200);
    EXPECT_EQ(one->call("load", tabletAsAlice).status, 403);
    EXPECT_EQ(one->call("authenticate", tabletAsAlice, signIn).status, 200);
    EXPECT_EQ(other->record(tabletAsAlice), with(freshRecord, {{"balance", 10001}, {"fbId", alice}}));
}

TEST_P(Contract, ASecretFindsOnlyTheRecordsThatItProves) {
    const json older = one->newGuest("kvolder00000");
    const json device{{"secret", older["secret"]}};
    const json newer = with(device, {{"userId", "kvnewer00000"}});
    one->call("create", newer, {{"record", json::object()}});
    const json stranger = one->newGuest("kvstranger00");
    const auto found = [&](const json& named) {
        return other->call("find-by-secret", device, {{"named", named}}).body["key"];
    };
    // The one that the secret proved last: made last, and then signed in with.
    EXPECT_EQ(found(json::array()), "kvnewer00000");
    one->call("authenticate", older);
    EXPECT_EQ(found(json::array()), "kvolder00000");
    one->call("authenticate", newer);
    EXPECT_EQ(found(json::array()), "kvnewer00000");
    EXPECT_EQ(found({"kvolder00000"}), "kvolder00000");
    EXPECT_EQ(found({"kvstranger00", "kvolder00000"}), "kvolder00000");
    EXPECT_EQ(found({"kvstranger00", "kv0000000000"}), "kvnewer00000");
    EXPECT_EQ(one->call("find-by-secret", {{"secret", newSecret()}}).body["key"], nullptr);
    EXPECT_EQ(one->call("find-by-secret", {{"secret", stranger["secret"]}}).body["key"], "kvstranger00");

    for (const json& request : {json{{"named", {"kvolder00000"}}}, json{{"secret", "kvolder00000"}},
                                with(device, {{"named", "kvolder00000"}}), with(device, {{"named", {"../../x"}}}),
                                with(device, {{"named", {"kvolder00000", "kvnewer00000", "kvstranger00"}}})}) {
        SCOPED_TRACE(request.dump());
        EXPECT_EQ(one->call("find-by-secret", request).status, 400);
    }
}

TEST_P(Contract, ASecretFallsBackToTheRecordThatItProvedLastAndFindsItByAnIndex) {
    // The tablet played as a guest, and then merged into the social record that the phone plays.
    const json signIn{{"socialToken", one->signIn(alice)}, {"fbId", alice}};
    const json phone = one->newGuest("kvphone00000");
    ASSERT_EQ(one->call("link", phone, signIn).status, 200);
    const json tablet = one->newGuest("kvtablet0000");
    const json tabletAsAlice = with(tablet, {{"userId", "kvphone00000"}});
    ASSERT_EQ(one->call("authenticate", tabletAsAlice, signIn).status, 200);
    const auto found = [&] { return other->call("find-by-secret", {{"secret", tablet["secret"]}}).body["key"]; };
    EXPECT_EQ(found(), "kvphone00000");

    // Each session of a device begins with its sign-in, and then it saves.
    const auto play = [](Client& client, const json& credentials, const json& change) {
        ASSERT_EQ(client.call("authenticate", credentials).status, 200);
        ASSERT_EQ(client.save(credentials, change).status, 200);
    };
    // Back on its guest, while the phone goes on with the social record.
    play(*one, tablet, addCoins(1));
    play(*other, phone, addCoins(1));
    EXPECT_EQ(found(), "kvtablet0000");
    play(*one, tabletAsAlice, purchase("tablet", 5));
    play(*other, phone, addCoins(1));
    EXPECT_EQ(found(), "kvphone00000");

    EXPECT_THAT(planOfProofLookUp(), HasSubstr("ProofsBySecret"));
}

TEST_P(Contract, AChangeThatTheRecordCannotHoldToTheCoinIsRefusedAndChangesNothing) {
    const json player = one->newGuest("kvrich000000");
    constexpr double exactBelow = 9007199254740992; // 2^53
    const json tooLarge{{"error", "ResultTooLarge"}};
    const auto addXp = [](double amount) { return json{{"add", {{"xp", amount}}}}; };
    const struct {
        json change;
        int status;
        double balance;
    } steps[] = {
        {addCoins(1e15), 200, 1e15 + 10'000},
        {addCoins(1e15), 200, 2e15 + 10'000},
        {addCoins(1e15), 200, 3e15 + 10'000},
        {addCoins(1e15), 200, 4e15 + 10'000},
        {addCoins(1e15), 200, 5e15 + 10'000},
        {addCoins(1e15), 200, 6e15 + 10'000},
        {addCoins(1e15), 200, 7e15 + 10'000},
        {addCoins(1e15), 200, 8e15 + 10'000},
        {addCoins(1e15), 200, 9e15 + 10'000},
        {addCoins(1e15), 400, 9e15 + 10'000},
        {addCoins(1), 200, 9e15 + 10'001},
        {purchase("first", 1), 200, 9e15 + 10'002},
        {addCoins(exactBelow - 1 - 9e15 - 10'002), 200, exactBelow - 1},
        {addCoins(1), 400, exactBelow - 1},
        {purchase("second", 1), 400, exactBelow - 1},
        {with(addCoins(-1), purchase("third", 1)), 400, exactBelow - 1},
        {addXp(1e15), 200, exactBelow - 1},
        {addCoins(-1), 200, exactBelow - 2},
        // The refused purchase has left its token for the next save.
        {purchase("second", 1), 200, exactBelow - 1},
        {with(addCoins(-1e15), {{"set", {{"balance", -1e15}}}}), 200, -2e15},
    };
    for (const auto& [change, status, balance] : steps) {
        SCOPED_TRACE(change.dump());
        const Answer answer = (status == 200 ? one : other)->save(player, change);
        EXPECT_EQ(answer.status, status);
        if (status != 200) {
            EXPECT_EQ(answer.body, tooLarge);
        }
        EXPECT_EQ(one->record(player)["balance"], balance);
    }
    for (int add = 1; add <= 8; ++add)
        ASSERT_EQ(one->save(player, addXp(1e15)).status, 200);
    EXPECT_EQ(one->save(player, addXp(1e15)).status, 400);
    EXPECT_EQ(one->record(player)["xp"], 9e15);

    // A write that was applied is answered as it was, however the record stands when it comes again.
    const json late = with(addCoins(-1e15), {{"writeId", "00000000000late1"}});
    const json paid = with(with(addXp(1), purchase("fourth", 1)), {{"writeId", "00000000000paid1"}});
    EXPECT_EQ(one->call("save", player, late).status, 200);
    EXPECT_EQ(one->call("save", player, paid).status, 200);
    for (int add = 1; add <= 6; ++add)
        ASSERT_EQ(one->save(player, addCoins(-1e15)).status, 200);
    ASSERT_EQ(one->save(player, addXp(exactBelow - 1 - 9e15 - 1)).status, 200);
    for (const json& write : {late, paid}) {
        SCOPED_TRACE(write.dump());
        const Answer again = other->call("save", player, write);
        EXPECT_EQ(again.status, 200);
        EXPECT_EQ(again.body["record"]["balance"], -9e15 + 1);
        EXPECT_EQ(again.body["record"]["xp"], exactBelow - 1);
    }
}

TEST_P(Contract, RacingClientsLoseNothingAndDoubleNothing) {
    const json player = one->newGuest("kvracer00000");
    race(8, [&](Client& client, int) {
        for (int round = 0; round < 10; ++round) {
            EXPECT_EQ(client.save(player, addCoins(1)).status, 200);
            EXPECT_EQ(client.save(player, purchase("token" + std::to_string(round), 1000)).status, 200);
        }
    });
    race(8, [&](Client& client, int) {
        EXPECT_EQ(client.save(player, with(addCoins(0.5), {{"writeId", "0123456789abcdef"}})).status, 200);
    });
    // The same save of one device, sent through both instances at once, counts once.
    race(8, [&](Client& client, int) {
        EXPECT_EQ(client
                      .call("save", player,
                            with(addCoins(0.25), with(fromDevice(phone, 1), {{"writeId", std::string(16, '1')}})))
                      .status,
                  200);
    });
    // Saves of one number under other ids: one is applied, and the others are told that the device went back.
    std::atomic<int> applied = 0;
    race(8, [&](Client& client, int) {
        const Answer answer = client.save(player, with(addCoins(0.125), fromDevice(phone, 2)));
        if (answer.status == 200) {
            ++applied;
        } else {
            EXPECT_EQ(answer.body["error"], "SequenceBehind");
            EXPECT_EQ(answer.body["highest"], 2);
            EXPECT_TRUE(answer.body["highestWriteId"].is_string()) << answer.body;
        }
    });
    EXPECT_EQ(applied, 1);
    EXPECT_EQ(one->record(player)["balance"], 10000 + 8 * 10 + 10 * 1000 + 0.5 + 0.25 + 0.125);

    const json signIn{{"socialToken", one->signIn(alice)}, {"fbId", alice}};
    std::atomic<int> linked = 0;
    race(8, [&](Client& client, int index) {
        linked += client.call("link", client.newGuest("kvlinker000" + std::to_string(index)), signIn).status == 200;
    });
    EXPECT_EQ(linked, 1);
}

TEST_P(Contract, AWriteThatComesAgainCountsOnceHoweverLateUntilItsIdIsForgotten) {
    const json player = one->newGuest("kvlate000000");
    const json late = with(addCoins(1000), {{"writeId", "0123456789abcdef"}});
    EXPECT_EQ(one->call("save", player, late).body["record"]["balance"], 11000);
    for (int write = 0; write < 200; ++write)
        (write % 2 ? one : other)->save(player, addCoins(1));
    EXPECT_EQ(other->call("save", player, late).body["record"]["balance"], 11200);

    // Another change under a taken id is refused, as a mistake of the client's.
    const Answer reused = one->call("save", player, with(addCoins(999), {{"writeId", "0123456789abcdef"}}));
    EXPECT_EQ(reused.status, 409);
    EXPECT_EQ(reused.body, (json{{"error", "WriteIdReused"}}));
    EXPECT_EQ(one->record(player)["balance"], 11200);

    auto database = open();
    RecordStore(*database).forgetOldWrites();
    EXPECT_EQ(one->call("save", player, late).body["record"]["balance"], 11200);
    RecordStore(*database, std::chrono::seconds(0)).forgetOldWrites();
    EXPECT_EQ(one->call("save", player, late).body["record"]["balance"], 12200);

    // A purchase is credited once by its token, also when the write that brings it is one whose id was taken.
    const json paid = with(with(addCoins(1), purchase("late", 100)), {{"writeId", "00000000000paid1"}});
    EXPECT_EQ(one->call("save", player, paid).body["record"]["balance"], 12301);
    EXPECT_EQ(other->call("save", player, paid).body["record"]["balance"], 12301);
    // A purchase is part of its write's change, and is refused with it, leaving its token for the next write.
    EXPECT_EQ(one->call("save", player, with(paid, purchase("later", 50))).status, 409);
    EXPECT_EQ(one->save(player, purchase("later", 50)).body["record"]["balance"], 12351);
}

TEST_P(Contract, ASaveThatCarriesItsDevicesNumberCountsOnceAndOneNotAboveItIsRefused) {
    const json player = one->newGuest("kvlate000000");
    const json partner = one->newGuest("kvpartner000");
    const json late = with(with(addCoins(1000), fromDevice(phone, 5)), {{"writeId", "0123456789abcdef"}});
    EXPECT_EQ(one->call("save", player, late).body["record"]["balance"], 11000);
    // A device numbers the saves of all its players, with gaps where one was refused; each device counts for itself.
    EXPECT_EQ(other->save(partner, with(addCoins(1), fromDevice(phone, 6))).body["record"]["balance"], 10001);
    const json highest = with(with(addCoins(10), fromDevice(phone, 9)), {{"writeId", "9999999999999999"}});
    EXPECT_EQ(other->call("save", player, highest).body["record"]["balance"], 11010);
    EXPECT_EQ(one->save(player, with(addCoins(100), fromDevice(tablet, 1))).body["record"]["balance"], 11110);

    // However long the device kept it: the save at the highest under its own id was applied, and is answered with the
    // record; one below the highest, or at it under another id, comes from a device whose numbers went back.
    forgetWriteIds();
    const json behind{{"error", "SequenceBehind"}, {"highest", 9}, {"highestWriteId", "9999999999999999"}};
    const struct {
        json save;
        int status;
        json body;
    } cases[] = {
        {highest, 200, {{"record", with(freshRecord, {{"balance", 11110}})}}},
        {late, 409, behind},
        {with(late, {{"writeId", "fedcba9876543210"}}), 409, behind},
        {with(highest, {{"writeId", "fedcba9876543210"}}), 409, behind},
        {with(with(highest, purchase("behind", 50)), {{"writeId", "fedcba9876543211"}}), 409, behind},
    };
    for (const auto& [save, status, body] : cases) {
        SCOPED_TRACE(save.dump());
        const Answer answer = other->call("save", player, save);
        EXPECT_EQ(answer.status, status);
        EXPECT_EQ(answer.body, body);
    }
    EXPECT_EQ(one->record(player)["balance"], 11110);
    EXPECT_EQ(one->record(partner)["balance"], 10001);

    // The largest number there is, and then one below it.
    EXPECT_EQ(one->call("save", player,
                        with(with(addCoins(1), fromDevice(phone, 9007199254740991)), {{"writeId", "7777777777777777"}}))
                  .body["record"]["balance"],
              11111);
    EXPECT_EQ(
        one->save(player, with(addCoins(1), fromDevice(phone, 9007199254740990))).body,
        (json{{"error", "SequenceBehind"}, {"highest", 9007199254740991}, {"highestWriteId", "7777777777777777"}}));

    // An id reused for another change is refused while the id is known, whatever the number, and takes no number.
    const json taken = with(with(addCoins(2), fromDevice(tablet, 2)), {{"writeId", "1111111111111111"}});
    EXPECT_EQ(one->call("save", player, taken).body["record"]["balance"], 11113);
    EXPECT_EQ(other->call("save", player, with(taken, addCoins(3))).body, (json{{"error", "WriteIdReused"}}));
    EXPECT_EQ(other->call("save", player, with(with(taken, addCoins(3)), fromDevice(tablet, 3))).status, 409);
    EXPECT_EQ(one->save(player, with(addCoins(4), fromDevice(tablet, 3))).body["record"]["balance"], 11117);

    // A purchase is credited once by its token, and the rest of its write once by its number; the purchase that was
    // refused with its write has left its token.
    const json paid =
        with(with(with(addCoins(1), purchase("late", 100)), fromDevice(tablet, 4)), {{"writeId", "00000000000paid1"}});
    EXPECT_EQ(one->call("save", player, paid).body["record"]["balance"], 11218);
    forgetWriteIds();
    EXPECT_EQ(other->call("save", player, paid).body["record"]["balance"], 11218);
    EXPECT_EQ(one->save(player, with(purchase("behind", 50), fromDevice(tablet, 5))).body["record"]["balance"], 11268);
}

TEST_P(Contract, ADeviceNameBelongsToTheProofThatFirstUsedItForTheRecord) {
    // The same account on two devices, each with its own secret, and a device that plays by the sign-in alone.
    const json signIn{{"socialToken", one->signIn(alice)}, {"fbId", alice}};
    const json first = one->newGuest("kvshared0000");
    ASSERT_EQ(one->call("link", first, signIn).status, 200);
    const json second = with(one->newGuest("kvsecond0000"), {{"userId", "kvshared0000"}});
    ASSERT_EQ(one->call("authenticate", second, signIn).status, 200);
    const json signedIn = with(signIn, {{"userId", "kvshared0000"}});

    ASSERT_EQ(one->save(first, with(addCoins(1), fromDevice(phone, 1))).status, 200);
    const json taken{{"error", "DeviceNameTaken"}};
    for (const json& credentials : {second, signedIn}) {
        SCOPED_TRACE(credentials.dump());
        for (const double sequence : {1.0, 2.0, 9007199254740991.0}) {
            const Answer answer = other->save(credentials, with(addCoins(1000), fromDevice(phone, sequence)));
            EXPECT_EQ(answer.status, 403);
            EXPECT_EQ(answer.body, taken);
        }
    }
    // The name's own saves go on from where they were; the others' names are their own, for that record alone.
    EXPECT_EQ(one->save(first, with(addCoins(1), fromDevice(phone, 2))).body["record"]["balance"], 10002);
    EXPECT_EQ(other->save(second, with(addCoins(10), fromDevice(tablet, 1))).body["record"]["balance"], 10012);
    EXPECT_EQ(other->save(signedIn, with(addCoins(100), fromDevice(tablet.substr(1) + "0", 1))).status, 200);
    EXPECT_EQ(one->save(one->newGuest("kvstranger00"), with(addCoins(1), fromDevice(phone, 1))).status, 200);
    EXPECT_EQ(one->record(first)["balance"], 10112);
}

TEST_P(Contract, ADatabaseOfEarlierVersionsIsUpgradedOnceAndNoLongerServesThem) {
    const json player = one->newGuest("kvolder00000");
    one->call("save", player, with(addCoins(1), {{"writeId", "dddddddddddddddd"}}));
    first.reset();
    second.reset();
    // As the versions before the layout had a number left it: the first kept a record's last write ids in the record
    // itself, the next in "Writes", with a column "token".
    change(R"(DROP TABLE "SchemaVersion"; DROP TABLE "DeviceSequences";
        DROP INDEX "ProofsBySecret";
        ALTER TABLE "DeviceProofs" DROP COLUMN "proved";
        ALTER TABLE "PlayerObjects" ADD COLUMN "recentWrites" TEXT NOT NULL DEFAULT '';
        ALTER TABLE "Writes" DROP COLUMN "digest";
        ALTER TABLE "Writes" ADD COLUMN "token" TEXT NOT NULL DEFAULT '';
        UPDATE "PlayerObjects" SET "recentWrites" = 'aaaaaaaaaaaaaaaa bbbbbbbbbbbbbbbb cccccccccccccccc'
        WHERE "key" = 'kvolder00000')");

    // Two instances that start at once upgrade it once.
    auto starting = std::async(std::launch::async, [this] { return startInstance(); });
    first = startInstance();
    second = starting.get();
    for (const char* id : {"aaaaaaaaaaaaaaaa", "cccccccccccccccc", "dddddddddddddddd"}) {
        EXPECT_EQ(Client((id[0] == 'a' ? first : second)->address())
                      .call("save", player, with(addCoins(5), {{"writeId", id}}))
                      .body["record"]["balance"],
                  10001)
            << id;
    }
    // What the first version's saves change is gone, so that such a save fails instead of counting a write again.
    EXPECT_THROW(change(R"(UPDATE "PlayerObjects" SET "recentWrites" = '' WHERE "key" = 'kvolder00000')"),
                 std::runtime_error);

    // The version before this one kept no numbers of devices' saves; from here on they are kept.
    first.reset();
    second.reset();
    change(R"(DROP TABLE "DeviceSequences"; UPDATE "SchemaVersion" SET "version" = 4)");
    first = startInstance();
    Client client(first->address());
    const json firstId{{"writeId", "0000000000000001"}};
    EXPECT_EQ(
        client.call("save", player, with(with(addCoins(5), fromDevice(phone, 1)), firstId)).body["record"]["balance"],
        10006);
    EXPECT_EQ(client.save(player, with(addCoins(5), fromDevice(phone, 1))).body,
              (json{{"error", "SequenceBehind"}, {"highest", 1}, {"highestWriteId", "0000000000000001"}}));

    change(R"(UPDATE "SchemaVersion" SET "version" = 7)");
    try {
        startInstance();
        ADD_FAILURE() << "A database of a later version was taken";
    } catch (const std::runtime_error& error) {
        EXPECT_THAT(error.what(), testing::HasSubstr("later version of the service (7, where this one knows 6)"));
    }
}

TEST_P(Contract, HighestSequencesKeptWithoutTheirWriteIdsAreUpgradedAndBoundByTheirNextSave) {
    const json player = one->newGuest("kvolder00000");
    const json thief = with(one->newGuest("kvthief00000"), {{"userId", "kvolder00000"}});
    const json seventh = with(with(addCoins(1), fromDevice(phone, 7)), {{"writeId", "7777777777777777"}});
    ASSERT_EQ(one->call("save", player, seventh).status, 200);
    ASSERT_EQ(one->save(player, with(addCoins(1), fromDevice(tablet, 3))).status, 200);
    first.reset();
    second.reset();
    // As the version before kept the devices' numbers. The thief's secret proves the record too, as a second device
    // of the same account would.
    change(R"(ALTER TABLE "DeviceSequences" DROP COLUMN "writeId";
        ALTER TABLE "DeviceSequences" DROP COLUMN "proof";
        INSERT INTO "DeviceProofs" SELECT 'kvolder00000', "secretHash", 0 FROM "DeviceProofs"
        WHERE "player" = 'kvthief00000';
        UPDATE "SchemaVersion" SET "version" = 5)");

    first = startInstance();
    Client client(first->address());
    forgetWriteIds();
    const json kept = with(addCoins(1), {{"writeId", "abababababababab"}});
    ASSERT_EQ(client.call("save", player, kept).status, 200);

    // A row without its write id cannot tell a repeat from a device that went back, so a save not above its highest
    // is answered as applied, as that version answered it, and changes nothing; but a write id kept with another
    // change is still refused.
    const json record = with(freshRecord, {{"balance", 10003}});
    const struct {
        json credentials;
        json save;
        json body;
    } cases[] = {
        {player, seventh, {{"record", record}}},
        {player,
         with(with(addCoins(10), fromDevice(phone, 7)), {{"writeId", "0000000000000007"}}),
         {{"record", record}}},
        {player,
         with(with(addCoins(10), fromDevice(phone, 2)), {{"writeId", "0000000000000002"}}),
         {{"record", record}}},
        {thief,
         with(with(addCoins(10), fromDevice(tablet, 3)), {{"writeId", "0000000000000003"}}),
         {{"record", record}}},
        {player,
         with(with(addCoins(5), fromDevice(tablet, 2)), {{"writeId", "abababababababab"}}),
         {{"error", "WriteIdReused"}}},
    };
    for (const auto& [credentials, save, body] : cases) {
        SCOPED_TRACE(save.dump());
        EXPECT_EQ(client.call("save", credentials, save).body, body);
    }
    EXPECT_EQ(client.record(player)["balance"], 10003);

    // The next save that a row applies gives it its write id and proof, and it is bound by them from then on.
    const json eighth = with(with(addCoins(10), fromDevice(phone, 8)), {{"writeId", "8888888888888888"}});
    EXPECT_EQ(client.call("save", player, eighth).body["record"]["balance"], 10013);
    EXPECT_EQ(client.call("save", player, seventh).body,
              (json{{"error", "SequenceBehind"}, {"highest", 8}, {"highestWriteId", "8888888888888888"}}));
    EXPECT_EQ(client.save(thief, with(addCoins(100), fromDevice(phone, 9))).body, (json{{"error", "DeviceNameTaken"}}));
    // A row that no save has bound yet is bound by the first proof that uses it.
    EXPECT_EQ(client.save(thief, with(addCoins(100), fromDevice(tablet, 4))).body["record"]["balance"], 10113);
    EXPECT_EQ(client.save(player, with(addCoins(100), fromDevice(tablet, 5))).body,
              (json{{"error", "DeviceNameTaken"}}));
    EXPECT_EQ(client.record(player)["balance"], 10113);
}

TEST_P(Contract, ProofsKeptWithoutTheirTimesAreUpgradedToTheirRecordsLastWrite) {
    const json guest = one->newGuest("kvguest00000");
    const json merged = with(guest, {{"userId", "kvmerged0000"}});
    one->call("create", merged, {{"record", json::object()}});
    one->save(guest, addCoins(1));
    first.reset();
    second.reset();
    // As the version before kept the proofs.
    change(R"(DROP INDEX "ProofsBySecret"; DROP TABLE "DeviceSequences";
        ALTER TABLE "DeviceProofs" DROP COLUMN "proved";
        UPDATE "SchemaVersion" SET "version" = 3)");
    EXPECT_THAT(planOfProofLookUp(), testing::Not(HasSubstr("ProofsBySecret")));

    first = startInstance();
    Client client(first->address());
    const auto found = [&] { return client.call("find-by-secret", {{"secret", guest["secret"]}}).body["key"]; };
    EXPECT_EQ(found(), "kvguest00000");
    EXPECT_THAT(planOfProofLookUp(), HasSubstr("ProofsBySecret"));
    // The record that was never written is proved by its first save.
    client.save(merged, addCoins(1));
    EXPECT_EQ(found(), "kvmerged0000");
}

TEST_P(Contract, WhatWasAnsweredOutlastsTheDatabaseAndTheInstances) {
    const json player = one->newGuest("kvkeeper0000");
    one->save(player, purchase("paid", 500));
    if (postgres) {
        postgres->stop();
        EXPECT_EQ(one->save(player, addCoins(1)).status, 503);
        postgres->start();
        EXPECT_EQ(other->record(player)["balance"], 10500);
    }
    // A deployment's own start values are not overwritten by the next start.
    change(R"(UPDATE "PlayerObjects" SET "balance" = 777 WHERE "key" = 'kv0000000000')");
    first.reset();
    second.reset();

    const auto third = startInstance();
    Client client(third->address());
    EXPECT_EQ(client.save(player, purchase("paid", 500)).body["record"]["balance"], 10500);
    EXPECT_EQ(client.record(client.newGuest("kvlater00000"))["balance"], 777);
}

} // namespace
} // namespace korvana::service
