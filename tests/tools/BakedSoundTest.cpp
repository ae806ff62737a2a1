// Listens to the game's own baked tunes and sounds, as they ship.

#include "engine/core/Files.h"
#include "platform/audio/OggFile.h"
#include "support/Folders.h"
#include "support/Shell.h"

#include <fmt/core.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <regex>

namespace {

namespace fs = std::filesystem;

constexpr double SOUND_DB = -17; // at the loudest 50 ms of a sound
constexpr double MUSIC_DB = -21; // over a whole tune
constexpr double LEVEL_TOLERANCE_DB = 1;
constexpr double CEILING_DB = -1;
constexpr double SILENCE_DB = -40;
constexpr int RATE = 44100;

/// The ear's weighting that the baker measures loudness with. The test has sox apply it, so the baker's own
/// filters are checked too.
constexpr const char* WEIGHTING = "highpass 38 0.5q treble 4 1681 0.7071q";

struct Clip {
    int channels;
    std::vector<float> samples; ///< Interleaved.

    std::size_t frames() const { return samples.size() / channels; }
};

Clip decode(const fs::path& file, const std::string& effects = "")
{
    const TempFolder folder;
    const std::string raw = folder / "clip.raw";
    const auto decoded = runShell(fmt::format("sox '{}' -t f32 '{}' {}", file.string(), raw, effects));
    EXPECT_EQ(decoded.exitCode, 0) << decoded.err;
    const std::string bytes = engine::readFile(raw);
    Clip clip{platform::OggFile(file).channels(), std::vector<float>(bytes.size() / sizeof(float))};
    std::memcpy(clip.samples.data(), bytes.data(), clip.samples.size() * sizeof(float));
    return clip;
}

double decibels(double level)
{
    return 20 * std::log10(std::max(level, 1e-10));
}

double peakDb(const Clip& clip)
{
    return decibels(std::ranges::max(clip.samples, {}, [](float sample) { return std::abs(sample); }));
}

/// The RMS level of `frames` frames from `start`.
double rmsDb(const Clip& clip, std::size_t start, std::size_t frames)
{
    double energy = 0;
    for (std::size_t i = start * clip.channels; i < (start + frames) * clip.channels; ++i)
        energy += clip.samples[i] * clip.samples[i];
    return decibels(std::sqrt(energy / double(frames * clip.channels)));
}

/// The RMS level of the loudest stretch of 50 ms; a shorter sound counts as if padded with silence.
double loudestDb(const Clip& clip)
{
    const std::size_t window = RATE / 20 * clip.channels;
    double energy = 0, highest = 0;
    for (std::size_t i = 0; i < clip.samples.size(); ++i) {
        energy += clip.samples[i] * clip.samples[i];
        if (i >= window)
            energy -= clip.samples[i - window] * clip.samples[i - window];
        highest = std::max(highest, energy);
    }
    return decibels(std::sqrt(highest / double(window)));
}

/// The largest change from one sample to the next in a channel, over frames [from, to).
float largestStep(const Clip& clip, std::size_t from, std::size_t to)
{
    float largest = 0;
    for (std::size_t frame = from + 1; frame < to; ++frame)
        for (int channel = 0; channel < clip.channels; ++channel)
            largest = std::max(largest, std::abs(clip.samples[frame * clip.channels + channel] -
                                                 clip.samples[(frame - 1) * clip.channels + channel]));
    return largest;
}

/// What a recipe's "# trim -6" or a score's "% trim -6" asks for, or 0.
double trimOf(const fs::path& source)
{
    static const std::regex TRIM{R"(^[#%] trim (-?[0-9.]+))"};
    const std::string text = engine::readFile(source);
    std::smatch match;
    for (auto line = text.cbegin(); line != text.cend();) {
        const auto end = std::find(line, text.cend(), '\n');
        if (std::regex_search(line, end, match, TRIM))
            return std::stod(match[1]);
        line = end == text.cend() ? end : end + 1;
    }
    return 0;
}

/// Each source under assets/FOLDER, with its baked clip.
std::vector<std::pair<fs::path, fs::path>> clipsOf(const std::string& folder, const std::string& bakedFolder)
{
    const fs::path sources = fs::path(sourceFolder()) / "assets" / folder;
    std::vector<std::pair<fs::path, fs::path>> clips;
    for (const auto& entry : fs::recursive_directory_iterator(sources)) {
        const std::string extension = entry.path().extension();
        if (extension != ".sox" && extension != ".abc")
            continue;
        fs::path baked = fs::path(buildFolder()) / "assets" / bakedFolder / entry.path().lexically_relative(sources);
        clips.emplace_back(entry.path(), baked.replace_extension(".ogg"));
    }
    std::ranges::sort(clips);
    return clips;
}

TEST(BakedSoundTest, EverySoundIsAtItsLevelAndNoneClips)
{
    const auto sounds = clipsOf("sounds", "audio");
    ASSERT_GT(sounds.size(), 100u);
    for (const auto& [source, baked] : sounds) {
        SCOPED_TRACE(baked.string());
        ASSERT_TRUE(fs::exists(baked));
        EXPECT_NEAR(loudestDb(decode(baked, WEIGHTING)), SOUND_DB + trimOf(source), LEVEL_TOLERANCE_DB);
        EXPECT_LT(peakDb(decode(baked)), CEILING_DB);
    }
}

TEST(BakedSoundTest, EveryTuneIsAtOneLevelAndLoopsWithoutAGapOrAClick)
{
    const auto tunes = clipsOf("music", "music");
    ASSERT_GT(tunes.size(), 10u);
    const std::size_t moment = RATE / 20, around = RATE / 100;
    for (const auto& [source, baked] : tunes) {
        SCOPED_TRACE(baked.string());
        ASSERT_TRUE(fs::exists(baked));
        const Clip weighted = decode(baked, WEIGHTING);
        EXPECT_NEAR(rmsDb(weighted, 0, weighted.frames()), MUSIC_DB + trimOf(source), LEVEL_TOLERANCE_DB);

        const Clip tune = decode(baked);
        const std::size_t frames = tune.frames();
        ASSERT_GT(frames, 2 * around);
        EXPECT_LT(peakDb(tune), CEILING_DB);
        EXPECT_GT(rmsDb(tune, frames - moment, moment), SILENCE_DB) << "it falls silent before it loops";
        EXPECT_GT(rmsDb(tune, 0, moment), SILENCE_DB) << "it starts from silence";

        // The end joined to the start, a few ms either side: the step across the join is no larger than those
        // that the music itself makes nearby.
        Clip join{tune.channels, {}};
        join.samples.assign(tune.samples.end() - std::ptrdiff_t(around * tune.channels), tune.samples.end());
        join.samples.insert(join.samples.end(), tune.samples.begin(),
                            tune.samples.begin() + std::ptrdiff_t(around * tune.channels));
        const float nearby = std::max(largestStep(join, 0, around), largestStep(join, around, 2 * around));
        EXPECT_LE(largestStep(join, around - 1, around + 1), nearby) << "it clicks as it loops";
    }
}

} // namespace
