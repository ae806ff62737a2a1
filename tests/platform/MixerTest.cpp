/*
 * Plays generated tones through a mixer without a sound device and judges the samples that come
 * back. Time passes for the mixer only while mix is called, so the tests count exactly how much of
 * the one-second tone is used up. Each test runs for a streamed and for a decoded clip, which must
 * behave alike.
 */
#include "platform/audio/Mixer.h"

#include "engine/core/Assets.h"
#include "support/Folders.h"
#include "support/Shell.h"

#include <fmt/core.h>
#include <gtest/gtest.h>

#include <algorithm>

using engine::AudioClip;
using engine::Voice;
using platform::Mixer;

namespace {

/// Runs with the name of a streamed clip, and with that of a decoded one.
class MixerTest : public testing::TestWithParam<const char*> {
protected:
    /// One second of a 441 Hz tone, which is a whole number of waves.
    AudioClip tone(const std::string& soxEffects = "vol 0.5")
    {
        const std::string file = folder / "tone.ogg";
        const auto made = runShell(fmt::format("sox -r 44100 -n -c 2 -C 9 '{}' synth 1 sine 441 {}", file, soxEffects));
        EXPECT_EQ(made.exitCode, 0) << made.err;
        return {GetParam(), file, 1};
    }

    std::vector<float> mix(float seconds) { return mixer->mix(int(seconds * Mixer::LOOPBACK_RATE)); }

    /// The peak of a moment of sound, once the mixer's short fades are over.
    float level()
    {
        // The first half is thrown away, so each call uses up 0.1 s of the sound.
        mix(0.05f);
        return peakOf(mix(0.05f));
    }

    static float peakOf(const std::vector<float>& samples)
    {
        // The projection picks the sample farthest from zero but returns it with its sign, hence
        // the outer abs. The list must not be empty.
        return std::abs(std::ranges::max(samples, {}, [](float sample) { return std::abs(sample); }));
    }

    // Declared before the mixer and so destroyed after it: the files outlive whatever still reads
    // them.
    TempFolder folder;
    std::unique_ptr<Mixer> mixer = Mixer::openLoopback();
};

TEST_P(MixerTest, LoopsWithoutAGap)
{
    const auto voice = mixer->play(tone(), 0, {.loop = true});
    const float full = level();
    ASSERT_GT(full, 0.2f);
    // 44100 / 441 = 100 frames make a wave, with two samples each. The 2.5 s pass the loop's seam
    // twice, and a gap there would break the match with the wave before.
    constexpr int WAVE = 200; // samples of both channels
    const auto samples = mix(2.5f);
    for (std::size_t i = WAVE; i < samples.size(); ++i)
        ASSERT_NEAR(samples[i], samples[i - WAVE], full * 0.1f) << "sample " << i;
}

TEST_P(MixerTest, FollowsVolumePauseAndPitch)
{
    const auto voice = mixer->play(tone(), 0, {.paused = true});
    EXPECT_EQ(level(), 0);
    voice->apply({});
    const float full = level();
    voice->apply({.volume = 0.5f});
    EXPECT_NEAR(level() / full, 0.5f, 0.03f);

    voice->apply({.paused = true});
    // Longer than the tone itself, so a paused voice that ran on would have ended and the later
    // level would be 0.
    mix(2);
    EXPECT_EQ(level(), 0);

    voice->apply({.pitch = 2}); // the 0.8 s that are left take 0.4 s
    // 0.25 s and the 0.1 s of level make 0.35 of the 0.4 s, so the tone still sounds at full
    // volume. The next 0.05 s use up the rest.
    mix(0.25f);
    EXPECT_NEAR(level() / full, 1, 0.05f);
    mix(0.05f);
    EXPECT_EQ(level(), 0);
}

TEST_P(MixerTest, StartsPartWayAndRingsOutOnlyWhenAsked)
{
    const AudioClip clip = tone();
    // Destroying the voice stops its sound.
    mixer->play(clip, 0, {}).reset();
    EXPECT_EQ(level(), 0);

    // The voice is destroyed here too, but the sound plays on: of the 0.25 s left, level takes 0.1
    // and the mix below 0.15.
    mixer->play(clip, 0.75f, {})->letRingOut();
    EXPECT_GT(level(), 0.2f);
    mix(0.15f);
    EXPECT_EQ(level(), 0);
}

TEST_P(MixerTest, APreloadedClipStartsPartWayLikeAnyOtherAndCanPlayAgain)
{
    const AudioClip clip = tone();
    mixer->preload(clip);
    // Loading the same clip twice must do no harm.
    mixer->preload(clip);
    for (int time = 0; time < 2; ++time) {
        mixer->play(clip, 0.75f, {})->letRingOut();
        EXPECT_GT(level(), 0.2f);
        mix(0.15f);
        EXPECT_EQ(level(), 0);
    }
}

TEST_P(MixerTest, ManyLoudVoicesDoNotClip)
{
    const AudioClip clip = tone("vol 0.8");
    std::vector<std::unique_ptr<Voice>> voices;
    for (int i = 0; i < 6; ++i)
        voices.push_back(mixer->play(clip, 0, {}));
    const auto samples = mix(0.5f);
    EXPECT_GT(peakOf(samples), 0.7f);
    // Six voices of 0.8 in step would add up to 4.8, so the mixer has to hold the sum near 1
    // without making it quiet.
    EXPECT_LE(peakOf(samples), 1.001f);
}

TEST_P(MixerTest, AMissingFileIsAnAssetError)
{
    EXPECT_THROW(mixer->play({GetParam(), folder / "none.ogg", 1}, 0, {}), engine::AssetError);
}

INSTANTIATE_TEST_SUITE_P(Clips, MixerTest, testing::Values("music/tone", "audio/tone"));

} // namespace
