#include "core/view/kv_asset_manager.h"
#include "platform/display/display_object.h"
#include "platform/runtime/runtime.h"
#include "shell/events/account_events.h"
#include "shell/events/load_events.h"
#include "shell/events/session_events.h"
#include "shell/host/session.h"
#include "tests/shell/host/host_fixture.h"

namespace korvana::shell {
namespace {

using testing::ElementsAre;

struct Session : HostFixture {
    Session() {
        // Before the commands, so that each event is heard before what follows from it.
        hear(SessionEventType::CURRENT_RUNNING_GAME_UPDATED, LoadEventType::LOBBY);
        context.events().listen(LoadEventType::GAME_INSTANCE_FETCHED, context, [this](const ScreenFactory& machine) {
            heard.push_back(machine ? "machine" : "no machine");
            if (machine)
                machine();
        });
        const auto machine = [this](int gameId) {
            return MachineEntry{[this, gameId] {
                                    machinesMade.push_back(gameId);
                                    return make<display::Container>();
                                },
                                "bkg-pld-" + std::to_string(gameId)};
        };
        mapSession(context, {{4, machine(4)}, {6, machine(6)}});
    }

    void ask(int gameId) { context.events().dispatch(LoadEventType::GAME_INSTANCE_REQ, gameId); }
    /// The machine's screen comes in a later turn, once its loading picture is ready.
    void open(int gameId) {
        ask(gameId);
        runtime.settle();
    }
    void send(const Event<>& event) { context.events().dispatch(event); }
    const core::ISessionModel& session() { return injector.get<core::ISessionModel>(); }

    std::vector<int> machinesMade;
    core::KVAssetManager stores;
};

TEST_F(Session, EveryOpeningOfAMachineIsAFirstLoadAndAGameWithoutOneGetsNone) {
    open(4);
    send(SessionEventType::GAME_DATA_LOADED);
    EXPECT_TRUE(session().gameInitialised());
    send(SessionEventType::GAME_DATA_LOADED); // Again after a bonus game: still loaded.
    EXPECT_TRUE(session().gameInitialised());

    // Back in the lobby the machine stays loaded, until it is opened again.
    send(PlayerDataEventType::INITIALIZED);
    EXPECT_TRUE(session().gameInitialised());
    open(4);
    EXPECT_FALSE(session().gameInitialised());
    EXPECT_EQ(session().runningGame(), 4);

    open(5);
    EXPECT_THAT(takeHeard(),
                ElementsAre("CURRENT_RUNNING_GAME_UPDATED", "machine", "LOBBY", "CURRENT_RUNNING_GAME_UPDATED",
                            "machine", "CURRENT_RUNNING_GAME_UPDATED", "no machine"));
    EXPECT_THAT(machinesMade, ElementsAre(4, 4));

    // A second machine asked for before the first one's screen came is the one that opens.
    ask(4);
    ask(6);
    runtime.settle();
    EXPECT_THAT(machinesMade, ElementsAre(4, 4, 6));
    EXPECT_EQ(session().runningGame(), 6);
}

TEST_F(Session, TheGameRunsInTheBackgroundWhileAnyDownloadDoes) {
    const auto step = [this](const Event<>& event) {
        send(event);
        return runtime::executesInBackground();
    };
    using Type = SessionEventType;
    EXPECT_FALSE(step(Type::SUSPEND_BACKGROUND_EXECUTION)) << "a suspend with nothing pending counts nothing";
    EXPECT_TRUE(step(Type::REQUEST_BACKGROUND_EXECUTION));
    EXPECT_TRUE(step(Type::REQUEST_BACKGROUND_EXECUTION));
    EXPECT_TRUE(step(Type::SUSPEND_BACKGROUND_EXECUTION));
    EXPECT_FALSE(step(Type::SUSPEND_BACKGROUND_EXECUTION));
    EXPECT_FALSE(step(Type::SUSPEND_BACKGROUND_EXECUTION));
    EXPECT_TRUE(step(Type::REQUEST_BACKGROUND_EXECUTION));
}

} // namespace
} // namespace korvana::shell
