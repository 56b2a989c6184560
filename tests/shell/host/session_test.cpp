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
        mapSession(context, {{4, [this] {
                                  ++machinesMade;
                                  return make<display::Container>();
                              }}});
    }

    void open(int gameId) { context.events().dispatch(LoadEventType::GAME_INSTANCE_REQ, gameId); }
    void send(const Event<>& event) { context.events().dispatch(event); }
    const core::ISessionModel& session() { return injector.get<core::ISessionModel>(); }

    int machinesMade = 0;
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
    EXPECT_EQ(machinesMade, 2);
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
