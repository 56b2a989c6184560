#include "service/postgres/postgres_database.h"
#include "service/record_store.h"
#include "service/service.h"
#include "tests/service/client.h"
#include "tests/support/postgres/temporary_postgres.h"

#include <gmock/gmock.h>

#include <future>

namespace korvana::service {
namespace {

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

    /// Changes the database behind the service's back.
    void change(const std::string& script) {
        open()->setUp([&](SqlConnection& connection) { connection.execute(script); });
    }

    std::unique_ptr<Service> startInstance() {
        return std::make_unique<Service>(open(), ServiceOptions{.gameId = gameId, .log = [](std::string_view) {}});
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
    for (const char* body : {"", "{", "[]", "null", R"({"gameId": 5})", "\xff\xfe"})
        EXPECT_EQ(other->post("/records/save", body).status, 400) << body;
    EXPECT_EQ(Client(first->address()).call("save", victim, with(write, {{"pad", std::string(5000, ' ')}})).status,
              413);

    EXPECT_EQ(one->record(victim), freshRecord);
    EXPECT_EQ(one->call("load", othersRecord).status, 403);
    EXPECT_EQ(one->call("template", json::object()).body["record"], freshRecord);
    // The refused purchase has not used its token up, and a token is only ever data.
    one->save(victim, purchase("paid", 5));
    EXPECT_EQ(one->save(victim, purchase("');DELETE/**/FROM\"Purchases\";--", 1)).body["record"]["balance"], 10006);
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
    // Neither has been written yet: the one with more experience was played more.
    one->save(older, {{"add", {{"xp", 5}}}});
    EXPECT_EQ(found(json::array()), "kvolder00000");
    one->save(newer, addCoins(1));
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
    EXPECT_EQ(one->record(player)["balance"], 10000 + 8 * 10 + 10 * 1000 + 0.5);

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

TEST_P(Contract, ADatabaseOfEarlierVersionsIsUpgradedOnceAndNoLongerServesThem) {
    const json player = one->newGuest("kvolder00000");
    one->call("save", player, with(addCoins(1), {{"writeId", "dddddddddddddddd"}}));
    first.reset();
    second.reset();
    // As the versions before the layout had a number left it: the first kept a record's last write ids in the record
    // itself, the next in "Writes", with a column "token".
    change(R"(DROP TABLE "SchemaVersion";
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

    change(R"(UPDATE "SchemaVersion" SET "version" = 4)");
    try {
        startInstance();
        ADD_FAILURE() << "A database of a later version was taken";
    } catch (const std::runtime_error& error) {
        EXPECT_THAT(error.what(), testing::HasSubstr("later version of the service (4, where this one knows 3)"));
    }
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
