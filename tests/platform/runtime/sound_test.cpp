/*
 * Tests sound playback at two levels. The channel test plays through the runtime and moves its
 * clock by hand, so a sound ends once its length has been advanced. The mixing test pulls blocks
 * of interleaved stereo samples from a mixer and compares only the last frame of each.
 */
#include "platform/runtime/internal/mixer.h"
#include "platform/runtime/sound.h"
#include "tests/support/runtime/test_runtime.h"

#include <gmock/gmock.h>

namespace korvana::runtime {
namespace {

using testing::ElementsAre;
using testing::FloatNear;

SoundHandle tone(double seconds, double level = 0.5) {
    return std::make_shared<Sound>("tone", test::wavBytes(seconds, level));
}

TEST(SoundChannels, EndByTheClockWithoutADevice) {
    test::TestRuntime runtime;
    const Owner owner;
    int completed = 0;
    // Two rounds of 0.5 s end at 1.0 s: still listed after 0.9 s, completed by the next 0.1 s.
    playSound(tone(0.5), {.repetitions = 2})->onComplete(owner, [&] { ++completed; });
    const auto stopped = playSound(tone(0.5));
    stopped->onComplete(owner, [] { ADD_FAILURE(); });
    stopped->stop();

    runtime.advance(0.9);
    EXPECT_THAT(playingSounds(), ElementsAre("tone"));
    runtime.advance(0.1);
    EXPECT_EQ(completed, 1);

    // Every channel can be taken only if the finished and the stopped sound have both given theirs
    // back.
    for (int channel = 0; channel < soundChannelCount; ++channel)
        EXPECT_TRUE(playSound(tone(0.1)));
    EXPECT_FALSE(playSound(tone(0.1)));
    EXPECT_THROW(Sound("broken", "no sound"), std::runtime_error);
}

TEST(Mixing, AddsPansRepeatsAndFollowsTheMasterVolume) {
    Mixer mixer;
    const auto lastFrameOfATenth = [&mixer] {
        std::vector<float> samples(2 * Mixer::sampleRate / 10);
        mixer.mix(samples);
        return std::vector(samples.end() - 2, samples.end());
    };
    const auto frame = [](float left, float right) {
        return ElementsAre(FloatNear(left, 0.01F), FloatNear(right, 0.01F));
    };
    const auto once = std::make_shared<Track>(tone(0.15, 0.25), 1, 0);
    const auto looped = std::make_shared<Track>(tone(0.03), 1000, 0);
    looped->setTransform({.volume = 0.5, .pan = 1});
    mixer.add(once);
    mixer.add(looped);

    // At 0.1 s both tracks sound: 0.25 on each side, plus 0.5 * 0.5 = 0.25 on the right alone. At
    // 0.2 s the 0.15 s tone is over and the loop remains.
    EXPECT_THAT(lastFrameOfATenth(), frame(0.25, 0.5));
    EXPECT_THAT(lastFrameOfATenth(), frame(0, 0.25));
    mixer.masterVolume = 0;
    EXPECT_THAT(lastFrameOfATenth(), frame(0, 0));
    mixer.masterVolume = 1;
    EXPECT_THAT(lastFrameOfATenth(), frame(0, 0.25));
    looped->stopped = true;
    EXPECT_THAT(lastFrameOfATenth(), frame(0, 0));
}

} // namespace
} // namespace korvana::runtime
