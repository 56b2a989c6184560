/*
 * Checks the order in which the game's loop runs delays, animations, timeouts and the answers of
 * background work, and then three helpers for layout and text. The test runtime moves time by hand
 * in frames of a sixtieth of a second, so a delay can be expected on an exact frame. Callbacks add
 * words to one list, and its order is what the tests compare. Work is tied to an owner or an
 * activity, and ending or cancelling it must silence what is still to come.
 */
#include "platform/runtime/clock.h"
#include "platform/runtime/number_formatter.h"
#include "platform/runtime/window.h"
#include "platform/runtime/work.h"
#include "tests/support/runtime/test_runtime.h"

#include <gmock/gmock.h>

#include <future>
#include <thread>

namespace korvana::runtime {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;

struct Loop : testing::Test {
    // Copies the word into the returned callback, which may run long after this call.
    auto note(std::string word) {
        return [this, word] { heard.push_back(word); };
    }

    test::TestRuntime runtime;
    Owner owner;
    std::vector<std::string> heard;
};

struct Mover : Animatable {
    void advanceTime(double) override {
        ++ticks;
        if (onTick)
            onTick();
    }
    int ticks = 0;
    std::function<void()> onTick;
};

TEST_F(Loop, DelaysComeOnTheirFrameInOrderAndNotAfterTheirOwner) {
    Activity cancelled;
    delay(owner, 0.5, [&] {
        heard.emplace_back("first");
        // A delay of 0 set during a frame waits for the next frame, so it cannot keep the current
        // one going.
        delay(owner, 0, note("next frame"));
        // Cancels a delay that is due on this very frame and stands next in line.
        cancelled.cancel();
    });
    delay(cancelled, 0.5, note("never"));
    delay(owner, 0.5, note("second"));

    // Half a second is 30 frames. After 29 nothing has run, and the next step brings both
    // remaining delays.
    runtime.advance(29.0 / 60);
    EXPECT_THAT(heard, ElementsAre());
    runtime.step();
    EXPECT_THAT(heard, ElementsAre("first", "second"));
    runtime.step();
    EXPECT_THAT(heard, ElementsAre("first", "second", "next frame"));
}

TEST_F(Loop, AnimatablesMayComeAndGoDuringATick) {
    Mover returning;
    auto doomed = std::make_unique<Mover>();
    returning.onTick = [&] {
        returning.stopAnimating();
        // Stopping and starting again within a tick must not earn a second tick in the same frame.
        returning.startAnimating(owner);
        // Destroys an animatable that is still waiting for its turn in the current frame.
        doomed.reset();
    };
    returning.startAnimating(owner);
    // Starting twice counts once: one second gives 60 ticks, not 120.
    returning.startAnimating(owner);
    doomed->startAnimating(owner);
    runtime.advance(1);
    EXPECT_EQ(returning.ticks, 60);

    owner.endLifetime();
    runtime.step();
    EXPECT_EQ(returning.ticks, 60);
    EXPECT_FALSE(returning.isAnimating());
}

TEST_F(Loop, AnExceptionEndsOnlyItsOwnTurn) {
    delay(owner, 0, [] { throw std::runtime_error("in a delay"); });
    delay(owner, 0, note("goes on"));
    inBackground(
        owner, []() -> int { throw std::runtime_error("on a worker"); }, [&](int) { ADD_FAILURE(); });
    runtime.advance(1);
    // The worker's error comes first although its work was given last, because its answer is
    // handled before the delays of the frame.
    EXPECT_THAT(runtime.takeErrors(), ElementsAre("on a worker", "in a delay"));
    EXPECT_THAT(heard, ElementsAre("goes on"));
}

TEST_F(Loop, TheFrameClockStandsStillInTheBackgroundAndTimeoutsFollowTheSwitch) {
    delay(owner, 0.1, note("delay"));
    setTimeout(owner, 100ms, note("timeout"));
    runtime.setActive(false);
    whenActive(owner, note("active"));
    // A whole second passes in the background. The frame clock does not move, and the timeout,
    // long overdue, is held back until the switch is turned on.
    runtime.advance(1);
    EXPECT_THAT(heard, ElementsAre());

    setExecuteInBackground(true);
    runtime.step();
    EXPECT_THAT(heard, ElementsAre("timeout"));

    runtime.setActive(true);
    // The delay still needs its full 0.1 seconds, since none of the time in the background
    // counted.
    runtime.advance(0.1);
    EXPECT_THAT(heard, ElementsAre("timeout", "active", "delay"));
}

TEST_F(Loop, WorkIsAnsweredLaterInCallOrderAndFreedOnTheGamesThread) {
    std::promise<void> secondIsDone;
    std::thread::id freedOn;
    // The pointer is null, but the deleter still runs when the last copy goes, and notes the
    // thread it runs on. Moving it into the job leaves no copy in the test.
    std::shared_ptr<void> captured(nullptr, [&](void*) { freedOn = std::this_thread::get_id(); });
    Activity cancelled;
    // This job waits for the next one, which runs on another lane. On a single lane the two would
    // block each other. The quick job ends first, yet the slow one is answered first because it
    // was submitted first.
    submit(owner, {.run = [&](Job&) { secondIsDone.get_future().wait(); }, .done = note("slow")});
    submit(owner, {.lane = Lane::Files, .run = [&](Job&) { secondIsDone.set_value(); }, .done = note("quick")});
    submit(cancelled, {.run = [captured = std::move(captured)](Job&) {}, .done = note("never")});
    later(owner, note("at hand"));
    cancelled.cancel();
    EXPECT_THAT(heard, ElementsAre());

    runtime.settle();
    EXPECT_THAT(heard, ElementsAre("at hand", "slow", "quick"));
    EXPECT_EQ(freedOn, std::this_thread::get_id());
}

TEST(Letterbox, KeepsTheFramesShapeInTheMiddle) {
    EXPECT_EQ(letterbox({1280, 720}, {1280, 720}), (PixelArea{0, 0, 1280, 720}));
    // The smaller ratio decides: 640 / 1280 is 0.5, which gives a height of 360 and leaves (600 -
    // 360) / 2 = 120 above. In the next case 1080 / 768 gives a width of 1440 and 240 on the left.
    EXPECT_EQ(letterbox({1280, 720}, {640, 600}), (PixelArea{0, 120, 640, 360}));
    EXPECT_EQ(letterbox({1024, 768}, {1920, 1080}), (PixelArea{240, 0, 1440, 1080}));
}

TEST(Wrapped, BreaksAtTheLastBlankBeforeTheWidthAndKeepsItsOwnBreaks) {
    // With a width of 7, "one two" just fits. A word longer than the width is left whole, and a
    // break in the text starts the count again.
    const std::pair<const char*, const char*> cases[] = {
        {"one two three", "one two\nthree"},
        {"one two", "one two"},
        {"a\nlonger line", "a\nlonger\nline"},
        {"unbreakablewords stay", "unbreakablewords\nstay"},
    };
    for (const auto& [text, lines] : cases)
        EXPECT_EQ(wrapped(text, 7), lines) << text;
}

TEST(Numbers, AreGroupedWithUpToTwoDecimals) {
    // Negative zero loses its sign, and a third decimal is rounded: 1000.256 becomes 1,000.26.
    const std::pair<double, const char*> cases[] = {
        {0, "0"}, {-0.0, "0"}, {999, "999"}, {1234567, "1,234,567"}, {0.5, "0.5"}, {1000.256, "1,000.26"}};
    for (const auto& [number, text] : cases)
        EXPECT_EQ(NumberFormatter("en_US").formatNumber(number), text);
    EXPECT_EQ(NumberFormatter("de_DE").formatNumber(12345.5), "12.345,5");
    EXPECT_EQ(NumberFormatter("fr_FR").formatNumber(12345), "12 345");
    EXPECT_EQ(NumberFormatter("ar_EG").formatNumber(12), "12");
}

} // namespace
} // namespace korvana::runtime
