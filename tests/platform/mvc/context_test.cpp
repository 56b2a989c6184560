/*
 * Checks how a context ties events, commands and injected objects together. An event dispatched in
 * a context runs the commands mapped to it and the listeners on it, and the commands change a
 * shared counter whose value shows what ran and in what order. Several tests put a second context
 * on the shell's injector, to see what is shared between the two and what ends with the inner one.
 * Commands that wait leave a callback in the counter, which the test then runs as the late answer.
 */
#include "platform/mvc/context.h"

#include <gtest/gtest.h>

namespace korvana::mvc {
namespace {

constexpr Event<int> ADD{"Test.ADD"};
constexpr Event<> RESET{"Test.RESET"};
constexpr Event<> WAIT{"Test.WAIT"};
constexpr Event<int> CHANGED{"Test.CHANGED"};

struct Counter : Actor {
    int value = 0;
    // Holds the callback of a waiting command. The test runs it by hand, so it decides when the
    // answer comes, and how often.
    std::function<void()> answer;

    void set(int newValue) {
        value = newValue;
        dispatch(CHANGED, value);
    }
};

// The payload of the event picks the overload: ADD carries an int, RESET carries nothing. The
// second overload sets -1 for an event other than RESET, so a wrong value from event() would show
// in the counter.
struct CountCommand : Command {
    explicit CountCommand(Injector& injector) : counter(injector.get<Counter>()) {}
    void execute(int amount) { counter.set(counter.value + amount); }
    void execute() { counter.set(event() == RESET ? 0 : -1); }
    Counter& counter;
};

struct WaitCommand : Command {
    void execute() {
        // Without the hold the command would be finished when execute returns, and there would be
        // nothing left to answer.
        hold();
        injector().get<Counter>().answer = guard([this] {
            // The dispatch comes after the release on purpose: a released command must still be
            // able to send its last event within the same call.
            release();
            dispatch(ADD, 100);
        });
    }
};

struct ContextTest : testing::Test {
    ContextTest() { shell.injector().mapSingleton<Counter>(); }
    Counter& counter() { return shell.injector().get<Counter>(); }

    Context shell;
    Owner owner;
};

TEST_F(ContextTest, CommandsAndListenersShareOneOrder) {
    std::vector<int> seen;
    // Registered before the command, this listener sees the counter at 0. The same listener
    // registered after it sees 5.
    shell.events().listen(ADD, owner, [&] { seen.push_back(counter().value); });
    shell.commands().map<CountCommand>(ADD, RESET);
    shell.events().listen(ADD, owner, [&] { seen.push_back(counter().value); });

    shell.events().dispatch(ADD, 5);
    shell.events().dispatch(RESET);

    EXPECT_EQ(seen, (std::vector{0, 5}));
    EXPECT_EQ(counter().value, 0);
}

TEST_F(ContextTest, ASingletonBelongsToItsMapperAndAClassInstanceToItsAsker) {
    struct PerRequest : Counter {};
    shell.injector().mapClass<PerRequest>();
    std::string heard;
    shell.events().listen(CHANGED, owner, [&] { heard += "shell "; });
    {
        Context machine(shell.injector());
        machine.events().listen(CHANGED, owner, [&] { heard += "machine "; });
        // The counter is found through the parent injector and speaks in the shell, where it was
        // mapped. The second object is created through the machine and speaks there, although its
        // class was mapped in the shell.
        machine.injector().get<Counter>().set(1);
        machine.injector().create<PerRequest>()->set(2);
        EXPECT_EQ(&machine.bus(), &shell.bus());
    }
    EXPECT_EQ(heard, "shell machine ");
    // The singleton must survive the end of the machine that had asked for it.
    EXPECT_FALSE(counter().hasEnded());
    EXPECT_EQ(counter().value, 1);
}

TEST_F(ContextTest, AWrongRequestIsAnError) {
    // For an unmapped type, find answers with null where get throws. Asking create for a type
    // mapped as a singleton is an error too.
    EXPECT_EQ(shell.injector().find<std::string>(), nullptr);
    EXPECT_THROW(shell.injector().get<std::string>(), std::logic_error);
    EXPECT_THROW(shell.injector().create<Counter>(), std::logic_error);
}

TEST_F(ContextTest, AHeldCommandIsAnsweredOnceAndNotAfterItsContextEnded) {
    Context machine(shell.injector());
    machine.commands().map<CountCommand>(ADD);
    machine.commands().map<WaitCommand>(WAIT);

    machine.events().dispatch(WAIT);
    Turn::run(counter().answer);
    // The second run of the same callback must do nothing; otherwise the counter would reach 200.
    Turn::run(counter().answer);
    EXPECT_EQ(counter().value, 100);

    machine.events().dispatch(WAIT);
    // The counter lives in the shell, so the callback can still be called after the machine has
    // ended. Neither it nor the dispatch of ADD may change the value now.
    machine.dispose();
    Turn::run(counter().answer);
    machine.events().dispatch(ADD, 1);
    EXPECT_EQ(counter().value, 100);
}

constexpr Event<> FIRST{"Test.FIRST"};
constexpr Event<> SECOND{"Test.SECOND"};

/// Sends SECOND, now and again when answered, and then counts: the counting shows how far a chain went.
struct ChainCommand : Command {
    void execute() {
        hold();
        // The answer goes through resume so that an error thrown in this later turn reaches fail,
        // just like one thrown from execute.
        injector().get<Counter>().answer = guard([this] { resume([this] { go(); }); });
        go();
    }
    void go() {
        dispatch(SECOND);
        // Reached only if the dispatch returns normally. An error from a command on SECOND skips
        // it and leaves the counter at 0.
        injector().get<Counter>().value += 1;
    }
    void fail(std::exception_ptr error) override {
        try {
            std::rethrow_exception(error);
        } catch (const std::exception& thrown) {
            failures.push_back(thrown.what());
        }
    }
    // Static because the command objects are made by the context and the test has no hold on them.
    inline static std::vector<std::string> failures;
};

struct ThrowCommand : Command {
    void execute() { throw std::runtime_error("no room"); }
};

TEST_F(ContextTest, AnErrorInAChainOfCommandsStopsItAndGoesToTheOutermostCommand) {
    shell.commands().map<ChainCommand>(FIRST);
    shell.commands().map<ThrowCommand>(SECOND);
    shell.events().dispatch(FIRST);
    Turn::run(counter().answer);
    // One entry comes from the first dispatch and one from the late answer. The error arises in
    // the inner command but is reported by the outer one.
    EXPECT_EQ(ChainCommand::failures, (std::vector<std::string>{"no room", "no room"}));
    EXPECT_EQ(counter().value, 0);

    // A command that does not say otherwise lets the error end the turn.
    EXPECT_THROW(shell.events().dispatch(SECOND), std::runtime_error);
}

} // namespace
} // namespace korvana::mvc
