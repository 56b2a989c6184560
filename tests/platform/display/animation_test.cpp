/*
 * Checks what moves with time on a bare stage, without an engine or any drawing. The test
 * runtime's clock is advanced by set amounts, and the properties, frame names or particle counts
 * are read in between. Tweens and clips share one completion counter.
 */
#include "platform/display/bitmap.h"
#include "platform/display/image.h"
#include "platform/display/particle_system.h"
#include "platform/display/stage.h"
#include "platform/display/tween.h"
#include "tests/support/runtime/test_runtime.h"

#include <gmock/gmock.h>

namespace korvana::display {
namespace {

struct Animation : testing::Test {
    test::TestRuntime runtime;
    Stage stage;
    Quad& node = stage.add<Quad>(10, 10);
    int completions = 0;
    std::function<void()> complete = [this] { ++completions; };
};

TEST_F(Animation, ATweenStartsFromTheValueAfterItsDelayAndEndsExactly) {
    // Half a second into the delay, x is set to 50. At 1.25 seconds the tween is halfway through
    // its own half second: 50 + (100 - 50) / 2 = 75. A start value taken at creation would give
    // another result.
    tween(node, 0.5).to(node.x, 100).delay(1).onComplete(complete);
    runtime.advance(0.5);
    node.x = 50;
    runtime.advance(0.75);
    EXPECT_NEAR(node.x, 75, 1e-6);
    runtime.advance(0.25);
    EXPECT_EQ(node.x, 100);
    EXPECT_EQ(completions, 1);
    runtime.advance(1);
    EXPECT_EQ(completions, 1);
}

TEST_F(Animation, ARepeatingTweenTurnsRoundUntilItsActivityIsCancelled) {
    Activity pulse;
    tween(node, 0.25).scale(node, 0.5).repeat(Tween::forever).reverse().during(pulse);
    for (const double expected : {0.5, 1.0, 0.5}) {
        runtime.advance(0.25);
        EXPECT_NEAR(node.scaleY, expected, 1e-6);
    }
    // The scale is at 0.5 and about to grow again, so a tween still running would have moved it
    // visibly after 0.1 seconds.
    pulse.cancel();
    runtime.advance(0.1);
    EXPECT_NEAR(node.scaleY, 0.5, 1e-6);
}

TEST_F(Animation, ATweenWhoseTargetIsGoneTouchesNothing) {
    tween(node, 0.5).to(node.alpha, 0).onComplete(complete);
    // This tween is begun on the stage, which lives on, but it writes to the node. It too must end
    // with the node, and without calling its completion.
    tween(stage, 0.5).scale(node, 2).onComplete(complete);
    runtime.advance(0.2);
    node.dispose();
    runtime.advance(1);
    EXPECT_EQ(completions, 0);
}

TEST_F(Animation, AClipShowsEveryFrameForItsTimeAndThenLoopsOrRests) {
    std::vector<Texture> frames;
    for (const char* name : {"a", "b", "c"})
        frames.emplace_back(Bitmap::filled(1, 1, 0), 1, name);
    for (const bool loop : {true, false}) {
        auto& clip = stage.add<MovieClip>(frames);
        clip.loop = loop;
        clip.events().listen(MovieClip::COMPLETE, clip, complete);
        clip.play();
        std::string seen;
        for (int frame = 0; frame < 20; ++frame, runtime.step())
            seen += clip.shownTexture();
        // Each frame lasts five steps, so a round takes 15 and the 20 steps hold one completion,
        // looping or not.
        EXPECT_EQ(seen, loop ? "aaaaabbbbbcccccaaaaa" : "aaaaabbbbbcccccccccc");
        EXPECT_EQ(std::exchange(completions, 0), 1);
        clip.dispose();
    }
}

TEST_F(Animation, ParticlesAreBornAtTheirRateUpToTheirCap) {
    const auto config = ParticleConfig::parse(R"(<particleEmitterConfig>
        <maxParticles value="20"/><particleLifeSpan value="2"/></particleEmitterConfig>)");
    auto& sparkles = stage.add<ParticleSystem>(config, Texture());
    sparkles.start();
    // No rate is given, so it follows from cap and life: 20 / 2 = 10 a second. The extra 0.05
    // keeps the count away from the moment of a birth.
    runtime.advance(1.05);
    EXPECT_EQ(sparkles.particleCount(), 10U);
    sparkles.config.emissionRate = 1000;
    runtime.advance(0.5);
    EXPECT_EQ(sparkles.particleCount(), 20U);
    sparkles.stop();
    runtime.advance(0.5);
    // Most particles are about one second old here, out of two, so stop() has to clear them
    // instead of letting them live out.
    EXPECT_EQ(sparkles.particleCount(), 0U);
}

} // namespace
} // namespace korvana::display
