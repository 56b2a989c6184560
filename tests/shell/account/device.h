#pragma once

#include "core/interfaces/player.h"
#include "platform/display/stage.h"
#include "platform/mvc/context.h"
#include "service/database.h"
#include "service/service.h"
#include "shell/events/account_events.h"
#include "shell/events/session_events.h"
#include "shell/events/shop_events.h"
#include "shell/extensions/extensions_manager.h"
#include "tests/support/fault_proxy/fault_proxy.h"
#include "tests/support/runtime/test_runtime.h"

#include <gmock/gmock.h>

namespace korvana::shell {

using test::Fault;

/// A sandbox account, by its place in the sign-in dialog.
enum Account { Alice = 1, Bruno, Carla };
std::string socialIdOf(Account account);

/// The real service behind a proxy that can spoil requests, and the data folders of two devices.
class AccountTest : public testing::Test {
public:
    /// Asks the service's database behind its back.
    service::SqlValue query(const std::string& sql, const service::SqlRow& values = {});
    double stored(const std::string& playerId, const std::string& column = "balance");
    std::string storedFbId(const std::string& playerId);
    /// Without the template.
    int recordCount();

    test::TempFolder host, phone, tablet;
    service::Service service{host.path() / "records.sqlite", {}};
    test::FaultProxy network{service.address()};
};

struct DeviceOptions {
    runtime::Platform platform = runtime::Platform::Android;
    /// May replace some of the sandbox's extensions.
    std::function<void(extensions::Extensions&)> equip;
};

/// One run of the game's account on a data folder, without the shell's views. There is one at a time. Each action goes
/// on until every answer has come; `send` and the services themselves leave the answers waiting for `settle`.
class Device : public test::Diagnostics {
public:
    /// What the shell would show.
    enum class Screen { Empty, Login, MergeQuestion, Lobby, NetworkLost };

    Device(AccountTest& test, const test::TempFolder& folder, const DeviceOptions& options = {});
    /// A normal quit, unless `killed`.
    ~Device();

    void reconnect();
    Device& playAsGuest();
    /// Asks for the sign-in as the login screen does when that is shown, and otherwise as the settings do.
    void askToSignIn();
    Device& signIn(Account account);
    void signOut();
    void answerMerge(bool confirm);
    void buy(int row);
    /// A button of the topmost system dialog.
    void tap(std::string_view name);

    template <class... Payload>
    void send(const auto& event, const Payload&... payload) {
        Turn::run([&] { context.events().dispatch(event, payload...); });
    }
    void settle() { runtime.settle(); }
    /// Gives only the answers that are ready, such as the store's to a save that waits for the disk.
    void answerReady() {
        runtime.setWaitsForWork(false);
        runtime.settle();
        runtime.setWaitsForWork(true);
    }

    /// Gathers the payloads of an event from now on.
    template <class Payload>
    const std::vector<Payload>& hear(const Event<Payload>& event) {
        const auto heard = std::make_shared<std::vector<Payload>>();
        context.events().listen(event, *this, [heard](const Payload& payload) { heard->push_back(payload); });
        return *heard;
    }

    core::IPlayerDataService& data() { return context.injector().get<core::IPlayerDataService>(); }
    core::IPlayerCacheModel& cache() { return context.injector().get<core::IPlayerCacheModel>(); }
    double balance() { return cache().balance(); }
    std::string player();
    /// Empty when there is none.
    static std::string loginFile();
    std::size_t unconsumedPurchases();

    Screen screen = Screen::Empty;
    bool killed = false;

    runtime::Runtime runtime;
    display::Stage stage;
    core::ConfigVO config;
    ExtensionsManager extensions;
    mvc::Context context;

private:
    void show(const auto& event, Screen shown);
    void closeLoginScreen();
};

using Screen = Device::Screen;

} // namespace korvana::shell
