#pragma once

#include "platform/base/event.h"
#include "platform/runtime/runtime.h"
#include "tests/support/fault_proxy/fault_proxy.h"
#include "tests/support/journey/journey.h"
#include "tests/support/process/child_process.h"

#include <gtest/gtest.h>

/// What the account's journeys share: the coins of a new player, the shop, and a service that the devices reach
/// through a proxy.
namespace korvana::test {

constexpr double startCoins = 10'000;
/// What the row holds that the shop comes up with.
constexpr double package = 420'000;
constexpr int pirates = 4;
/// Sent at the start of every spin, free ones too, which adds its stake to the experience.
constexpr Event<> spinStart{"SpinEvent.RANDOM_NUMBER_REQUEST"};
/// Sent as each free spin is asked for.
constexpr Event<int> freeSpinRequest{"SpinEvent.FREESPIN_REQUEST"};

/// The paid spins whose reels turned: those that started, less the free spins that they won.
inline std::size_t paidSpins(Journey& game) {
    return game.trace().count(spinStart) - game.trace().count(freeSpinRequest);
}

inline void buyCoins(Journey& game) {
    game.tapInTurn({"btn-buy-coins", "btn-popup-buy-coins", "sandbox-buy"});
}

inline void expectLobbyWith(Journey& game, double coins) {
    game.waitUntilShown("btn-settings");
    const drive::PlayerState state = game.state();
    EXPECT_EQ(state.balance, coins);
    EXPECT_EQ(state.record.balance, coins);
}

/// Opens the pirates' machine and plays up to the bonus game that its first spin at the highest bet wins.
inline void openThePiratesBonus(Journey& game) {
    game.open(pirates);
    game.seed(7);
    game.tap("btn-spin-up");
    game.until("BonusGameEvent.SHOW_REQUEST");
}

/// The service as a program of its own, which the devices reach through a proxy.
class SharedService : public testing::Test {
protected:
    app::Options device(const TempFolder& data) const { return {.data = data.path(), .settings = settings_}; }

    /// Spoils the next save that carries coins, once.
    void spoilTheNextCoins(Fault fault) {
        network.setRule([fault, count = 1](const std::string& path, const std::string& body) mutable {
            return path.ends_with("/save") && body.find("\"balance\"") != std::string::npos && count-- > 0
                       ? fault
                       : Fault::None;
        });
    }

    static std::string addressIn(const std::string& line) { return line.substr(line.find("http://")); }

    TempFolder host, phone, tablet;
    ChildProcess service{{runtime::executableFolder() / "korvana-service", "--listen", "127.0.0.1:0", "--sandbox",
                          "--db", host.path() / "records.sqlite", "--content", app::Options().baked / "host"}};
    FaultProxy network{addressIn(service.readLine().value())};

private:
    std::filesystem::path settings_ = host.write("settings.json", R"({"serviceUrl": ")" + network.address() + "\"}");
};

} // namespace korvana::test
