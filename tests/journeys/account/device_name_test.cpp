#include "core/interfaces/player.h"
#include "platform/backend/device_secret.h"
#include "tests/journeys/account/hosted_records.h"
#include "tests/journeys/account/shared_service.h"
#include "tests/support/journey/journey.h"

#include <gmock/gmock.h>
#include <httplib.h>
#include <nlohmann/json.hpp>

namespace korvana::test {
namespace {

using nlohmann::json;

/// Posts one request of the record service, as a device that is not the game would.
json call(httplib::Client& http, const std::string& operation, const json& request) {
    json body{{"gameId", "any"}, {"connectionId", "public"}};
    body.update(request);
    const auto answer = http.Post("/records/" + operation, body.dump(), "application/json");
    if (!answer)
        throw std::runtime_error("The service did not answer " + operation);
    json answered = json::parse(answer->body, nullptr, false);
    answered["status"] = answer->status;
    return answered;
}

TEST(DeviceName, AnotherProofsSaveUnderTheDevicesNameTakesNoneOfItsCoins) {
    const HostedRecords host;
    Journey game(host.options());
    game.open(pirates);
    game.play(1);
    // The stake stays as it is.
    const auto spins = [&] { return static_cast<double>(game.trace().count(spinStart)); };
    const double stake = game.state().record.xp / spins();
    ASSERT_GT(stake, 0);

    // The name and the player under which the game's saves came.
    std::string player, device;
    host.database.use([&](service::SqlConnection& connection) {
        const auto row = connection.run(R"(SELECT "player", "device" FROM "DeviceSequences")", {});
        ASSERT_TRUE(row);
        player = std::get<std::string>(row->at(0));
        device = std::get<std::string>(row->at(1));
    });

    // The player signs the record in to a social account, and plays it on a second device too, with its own secret.
    httplib::Client http(host.records.address());
    const std::string account = "100000000000001";
    const auto signIn = [&] {
        const auto answer = http.Post("/sandbox/sign-in", json{{"account", account}}.dump(), "application/json");
        return json::parse(answer->body).at("socialToken").get<std::string>();
    };
    ASSERT_EQ(call(http, "link",
                   {{"userId", player},
                    {"secret", backend::DeviceSecret().value()},
                    {"socialToken", signIn()},
                    {"fbId", account}})["status"],
              200);
    const json second{{"userId", player}, {"secret", std::string(64, '2')}, {"socialToken", signIn()}};
    ASSERT_EQ(call(http, "authenticate", second)["status"], 200);
    // Its one save comes under the first device's name, with the highest number there is.
    const json save{
        {"writeId", "0000000000second"}, {"add", {{"balance", 0}}}, {"device", device}, {"sequence", 9007199254740991}};
    json fromSecond = second;
    fromSecond.update(save);
    EXPECT_EQ(call(http, "save", fromSecond)["error"], "DeviceNameTaken");

    game.play(3);
    game.openLobby();
    const drive::PlayerState state = game.state();
    EXPECT_EQ(state.record.balance, state.balance);
    EXPECT_EQ(state.record.xp, game.injector().get<core::IPlayerCacheModel>().experience());
    EXPECT_EQ(state.record.xp, stake * spins());
}

} // namespace
} // namespace korvana::test
