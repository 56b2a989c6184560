/*
 * Exercises the event, lifetime and number primitives with plain objects and no runtime. Listeners
 * append to a string or add to a counter, so that one comparison checks which callbacks ran and in
 * what order. The turn test also listens to the global diagnostics, through which an exception
 * from a turn's body comes back as text.
 */
#include "platform/base/diagnostics.h"
#include "platform/base/event_dispatcher.h"
#include "platform/base/numbers.h"
#include "platform/base/turn.h"

#include <gtest/gtest.h>

#include <limits>

namespace korvana {
namespace {

constexpr Event<> PING{"Test.PING"};
constexpr Event<int> COUNT{"Test.COUNT"};

struct Recorder : Owner {
    std::string heard;
    void onPing() { heard += "ping "; }
};

TEST(Dispatch, IsReentrantAndInOrderOfRegistration) {
    EventDispatcher events;
    Recorder recorder;
    // The inner dispatch runs to its end before the outer one goes on: a1 dispatches 0, which
    // gives a0 and b0, and only then comes b1. The check on count ends the recursion. PING has no
    // listener here and adds nothing.
    events.listen(COUNT, recorder, [&](int count) {
        recorder.heard += "a" + std::to_string(count) + " ";
        if (count > 0)
            events.dispatch(COUNT, count - 1);
    });
    events.listen(COUNT, recorder, [&](int count) { recorder.heard += "b" + std::to_string(count) + " "; });
    events.dispatch(COUNT, 1);
    events.dispatch(PING);
    EXPECT_EQ(recorder.heard, "a1 a0 b0 b1 ");
}

TEST(Dispatch, ListenersComeAndGoDuringIt) {
    EventDispatcher events;
    Recorder first, removed, added;
    auto destroyed = std::make_unique<Recorder>();
    // This listener goes on using its captures after it has unlistened itself, so the dispatcher
    // has to keep a running callback alive. The two later listeners, one unlistened and one whose
    // owner is destroyed, must be skipped in the same round.
    events.listen(PING, first, [&] {
        events.unlisten(PING, first);
        events.unlisten(PING, removed);
        destroyed.reset();
        events.listen(PING, added, &Recorder::onPing);
        // The same owner and method twice count once: the second dispatch gives a single "ping ".
        events.listen(PING, added, &Recorder::onPing);
    });
    events.listen(PING, removed, &Recorder::onPing);
    events.listen(PING, *destroyed, &Recorder::onPing);

    events.dispatch(PING);
    EXPECT_EQ(added.heard, "");
    events.dispatch(PING);
    EXPECT_EQ(added.heard, "ping ");
    EXPECT_EQ(removed.heard, "");
}

TEST(Dispatch, RefusesOneStringWithTwoPayloads) {
    EventDispatcher events;
    Owner owner;
    events.listen(COUNT, owner, [](int) {});
    EXPECT_THROW(events.dispatch(Event<>{"Test.COUNT"}), std::logic_error);
}

TEST(Owner, ACancelledActivityDropsOldWorkAndTakesNew) {
    Activity activity;
    int calls = 0;
    auto before = activity.guard([&] { calls += 1; });
    activity.cancel();
    auto after = activity.guard([&] { calls += 10; });
    before();
    after();
    EXPECT_EQ(calls, 10);
}

TEST(Turn, FreesWhenTheOutermostEndsAndSurvivesAnException) {
    Owner owner;
    std::string error;
    diagnostics().listen(DiagnosticEventType::UNCAUGHT_ERROR, owner, [&](const std::string& text) { error = text; });
    auto object = make<Recorder>();
    const Weak<Recorder> weak(*object);
    bool aliveInTask = false;

    Turn::run([&] {
        // The inner turn ends here, but the outermost is still running, so the released object
        // stays alive.
        Turn::run([&] { object.reset(); });
        EXPECT_TRUE(weak);
        Turn::atEnd([&] { aliveInTask = static_cast<bool>(weak); });
        throw std::runtime_error("broken");
    });

    EXPECT_TRUE(aliveInTask);
    EXPECT_FALSE(weak);
    EXPECT_EQ(error, "broken");
}

TEST(Numbers, RealsBecomeIntegersTowardZeroAndWrap) {
    // The fraction goes first, then the value wraps at 2^32: 4294967301.5 becomes 4294967301,
    // which is 2^32 + 5, hence 5. 1e300 is a multiple of 2^32 and gives 0, as do NaN and infinity.
    const std::pair<double, int> cases[] = {{2.9, 2},
                                            {-2.9, -2},
                                            {2147483648.0, std::numeric_limits<int>::min()},
                                            {4294967301.5, 5},
                                            {-4294967297.0, -1},
                                            {1e300, 0},
                                            {std::nan(""), 0},
                                            {std::numeric_limits<double>::infinity(), 0}};
    for (const auto& [real, integer] : cases)
        EXPECT_EQ(toInt32(real), integer) << real;
}

} // namespace
} // namespace korvana
