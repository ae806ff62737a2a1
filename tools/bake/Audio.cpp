/*
 * Renders scores and sound recipes into Ogg clips of matched loudness, each with a line in the
 * clip index that gives its length. A score passes through abc2midi and fluidsynth, while a recipe
 * becomes one sox run per line, mixed together. The programs hand over raw float samples in
 * scratch files. Both ways end in finishClip, which refuses silence, sets the level and has
 * encodeOgg keep the peaks under a ceiling.
 */
#include "Job.h"
#include "Midi.h"
#include "Process.h"
#include "Wave.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <fmt/format.h>
#include <iterator>
#include <sstream>

namespace bake {
namespace {

constexpr const char* SOUND_FONT = "/usr/share/sounds/sf3/FluidR3Mono_GM.sf3";
constexpr const char* OGG_QUALITY = "5";
constexpr int MAX_LAYER_SECONDS = 30;
constexpr double SILENCE_DB = -90;

/// Loudness is the weighted RMS level: over the whole of a tune, which is heard as a whole, and over the loudest
/// 50 ms of a sound, which is heard at its loudest moment. The mixer's gains set the one against the other.
struct Level {
    double loudnessDb;
    double peakDb;
};

constexpr Level MUSIC_LEVEL{-21, -1.5};
constexpr Level SOUND_LEVEL{-17, -1.5};
constexpr double SOUND_WINDOW_SECONDS = 0.05;
// The encoder aims this far below the ceiling, to leave room for peaks that grow in encoding.
constexpr double PEAK_MARGIN_DB = -0.3;

const std::string RATE = std::to_string(SAMPLE_RATE);

Wave readRaw(const fs::path& file, int channels)
{
    const std::string bytes = readFile(file);
    Wave wave{channels, std::vector<float>(bytes.size() / sizeof(float))};
    // The size comes from the sample count, not the byte count, so an incomplete sample at the end
    // is left out instead of overrunning the buffer.
    std::memcpy(wave.samples.data(), bytes.data(), wave.samples.size() * sizeof(float));
    return wave;
}

std::vector<std::vector<std::string>> wordsByLine(const fs::path& file)
{
    std::vector<std::vector<std::string>> lines;
    std::istringstream text(readFile(file));
    for (std::string line; std::getline(text, line);) {
        std::istringstream words(line);
        // A blank line gives an empty list instead of being skipped, which keeps mixRecipe's line
        // numbers true.
        lines.emplace_back(std::istream_iterator<std::string>(words), std::istream_iterator<std::string>());
    }
    return lines;
}

/// The decibels of a line "# trim -6" or "% trim -6", which keeps a sound that many below the common level.
double trimOf(const fs::path& source)
{
    for (const auto& words : wordsByLine(source)) {
        double decibels = 0;
        // The first line that fits decides. One whose third word is not a number, such as "# trim
        // the tail", passes as an ordinary comment.
        if (words.size() >= 3 && (words[0] == "#" || words[0] == "%") && words[1] == "trim" &&
            std::istringstream(words[2]) >> decibels) {
            if (decibels > 0)
                throw Error(source, "a trim can only turn a sound down");
            return decibels;
        }
    }
    return 0;
}

struct Performance {
    Wave wave; ///< Stereo, with the sound that rings on after the score.
    double scoreSeconds;
};

Performance playScore(const fs::path& source)
{
    const ScratchFolder scratch;
    const std::string midi = scratch.file("score.mid"), raw = scratch.file("score.raw");
    const std::string error = lineWith(runProgram({"abc2midi", source, "-o", midi}, source), "Error");
    if (!error.empty() || !fs::exists(midi))
        throw Error(source, error.empty() ? "holds no tune" : error);
    // Loading only the instruments in use saves seconds of unpacking.
    runProgram({"fluidsynth", "-niq", "-f", "/dev/null", "-o", "synth.dynamic-sample-loading=1", "-o",
                "synth.lock-memory=0", "-r", RATE, "-T", "raw", "-O", "float", "-F", raw, SOUND_FONT, midi},
               source);
    // The score's length comes from the MIDI file, since the samples also hold the ringing after
    // the last note.
    return {readRaw(raw, 2), scoreSeconds(readFile(midi), source)};
}

Wave mixRecipe(const fs::path& source)
{
    const ScratchFolder scratch;
    const std::string raw = scratch.file("layer.raw");
    Wave mix;
    int lineNumber = 0;
    for (auto words : wordsByLine(source)) {
        ++lineNumber;
        // A word that starts with "#" ends the line, but a "#" inside a word stays.
        words.erase(std::ranges::find_if(words, [](const std::string& word) { return word[0] == '#'; }), words.end());
        if (words.empty())
            continue;
        const std::string line = fmt::format("{}: line {}", source.string(), lineNumber);
        // The recipe's own words follow the output file, where sox expects effects, and its null
        // input "-n" leaves them to make the sound. "-R" repeats the same random numbers, so that
        // noise comes out alike on each run.
        words.insert(words.begin(), {"sox", "-R", "-r", RATE, "-n", "-c", "1", "-r", RATE, "-t", "f32", raw});
        // Null input has no end of its own, so this cuts off a layer that would run forever. One
        // that reaches the limit is then refused.
        words.insert(words.end(), {"trim", "0", std::to_string(MAX_LAYER_SECONDS)});
        runProgram(words, line);
        const Wave layer = readRaw(raw, 1);
        if (layer.seconds() >= MAX_LAYER_SECONDS)
            throw Error(line, "the layer does not end");
        mix.add(layer);
    }
    return mix;
}

/// Encoding moves the peaks a little, so this listens to the result and turns it down until it fits.
std::string encodeOgg(Wave wave, double ceiling, const fs::path& source)
{
    const ScratchFolder scratch;
    const std::string raw = scratch.file("wave.raw"), ogg = scratch.file("wave.ogg");
    for (double peak = wave.peak();;) {
        // Later rounds work from the decoded peak. With a ceiling of -1.5 dB the aim is -1.8 dB,
        // so a result that peaks at -1.2 dB turns the wave down by another 0.6 dB. The cuts add up
        // in this function's own copy, and the limit of 1 means it is never turned up.
        wave.amplify(std::min(1.0, ceiling * gainOf(PEAK_MARGIN_DB) / peak));
        writeFile(raw, {reinterpret_cast<const char*>(wave.samples.data()), wave.samples.size() * sizeof(float)});
        runProgram({"sox", "-R", "-D", "-t", "f32", "-r", RATE, "-c", std::to_string(wave.channels), raw, "-C",
                    OGG_QUALITY, "--comment", "", ogg},
                   source);
        runProgram({"sox", ogg, "-t", "f32", raw}, source);
        peak = readRaw(raw, wave.channels).peak();
        if (peak <= ceiling)
            return readFile(ogg);
    }
}

Product finishClip(Wave wave, Level level, double windowSeconds, const fs::path& source, const std::string& name)
{
    // This has to come first, because the loudness of a silent wave is no use as a divisor below.
    if (wave.peak() < gainOf(SILENCE_DB))
        throw Error(source, "makes no sound");
    const double ceiling = gainOf(level.peakDb), loudnessDb = level.loudnessDb + trimOf(source);
    const double loudness = wave.weighted().loudest(windowSeconds);
    // The crest is how far the peak stands above the loudness, which amplifying does not change. A
    // sound aimed at -17 dB with peaks up to -1.5 dB has room for 15.5 dB, so a crest of 18 dB is
    // refused; "trim -6" would widen the room to 21.5 dB.
    const double crestDb = 20 * std::log10(wave.peak() / loudness);
    // Turning the whole sound down to fit would leave it out of level, so a recipe this spiky is to be mended.
    if (loudnessDb + crestDb > level.peakDb)
        throw Error(
            source,
            fmt::format(
                "its peaks stand {:.1f} dB above its loudness, and only {:.1f} dB fit: soften its sharpest peaks",
                crestDb, level.peakDb - loudnessDb));
    wave.amplify(gainOf(loudnessDb) / loudness);
    return {{{name + ".ogg", encodeOgg(wave, ceiling, source)}},
            {{CLIP_INDEX, fmt::format("{} {:.6f}\n", name, wave.seconds())}}};
}

Product bakeTune(const fs::path& source, const std::string& name)
{
    Performance tune = playScore(source);
    // Folding comes before the level is measured, so that the loudness and the length in the index
    // are those of the loop.
    tune.wave.foldIntoLoop(tune.scoreSeconds);
    return finishClip(tune.wave, MUSIC_LEVEL, tune.wave.seconds(), source, name);
}

Product bakeSound(const fs::path& source, const std::string& name)
{
    const bool isScore = source.extension() == ".abc";
    Wave wave = isScore ? playScore(source).wave : mixRecipe(source);
    // Only a score needs this, as it is played in stereo and rings on; recipe layers are made in
    // mono.
    if (isScore) {
        wave.mixToMono();
        wave.trimEnd();
    }
    return finishClip(wave, SOUND_LEVEL, SOUND_WINDOW_SECONDS, source, name);
}

using ClipMaker = Product (*)(const fs::path& source, const std::string& name);

void addClips(Jobs& jobs, const fs::path& from, std::string_view extension, const fs::path& to, ClipMaker make)
{
    for (const fs::path& file : filesUnder(from, extension)) {
        // "sounds/ui/tap.sox" becomes "audio/ui/tap". A "tap.abc" beside it would get the same
        // name, which findJobs refuses.
        const std::string name = to / file.lexically_relative(from).replace_extension();
        if (name.find(' ') != std::string::npos)
            throw Error(file, "a clip's path cannot have spaces");
        // With the extension among the inputs, the same bytes under another extension count as a
        // change.
        jobs.push_back({name, file, readFile(file).append(extension), [=] { return make(file, name); }});
    }
}

} // namespace

void addAudioJobs(Jobs& jobs, const fs::path& assets)
{
    addClips(jobs, assets / "music", ".abc", "music", bakeTune);
    addClips(jobs, assets / "sounds", ".abc", "audio", bakeSound);
    addClips(jobs, assets / "sounds", ".sox", "audio", bakeSound);
}

} // namespace bake
