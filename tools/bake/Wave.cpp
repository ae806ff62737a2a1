/*
 * Measures, mixes and trims sound held as interleaved samples. Lengths in seconds pass through
 * samplesIn, which gives whole frames, so cuts and loops keep the channels aligned. The filters
 * serve only weighted(), which works on a copy and leaves the wave itself as it was.
 */
#include "Wave.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

namespace bake {
namespace {

constexpr double SILENCE_BELOW_PEAK_DB = -50;
constexpr double END_FADE_SECONDS = 0.02;

// Rounds to frames before multiplying by the channels: 0.02 seconds of stereo is 882 frames, or
// 1764 samples. The minimum of one frame keeps callers from dividing by zero.
std::size_t samplesIn(double seconds, int channels)
{
    return std::max(1L, std::lround(seconds * SAMPLE_RATE)) * channels;
}

/// A second-order filter, with its coefficients divided by a0.
struct Biquad {
    double b0, b1, b2, a1, a2;

    void run(Wave& wave) const
    {
        for (int channel = 0; channel < wave.channels; ++channel) {
            // The last two inputs and outputs start at silence for each channel, so channels don't
            // leak into each other.
            double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
            for (std::size_t i = channel; i < wave.samples.size(); i += wave.channels) {
                const double x = wave.samples[i];
                const double y = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
                x2 = std::exchange(x1, x);
                y2 = std::exchange(y1, y);
                wave.samples[i] = float(y);
            }
        }
    }
};

double angleOf(double frequency)
{
    return 2 * std::numbers::pi * frequency / SAMPLE_RATE;
}

// The first three coefficients add up to zero, so a constant offset is removed entirely, while the
// highest frequencies pass unchanged.
Biquad lowCut(double frequency, double q)
{
    const double w = angleOf(frequency), cosW = std::cos(w), alpha = std::sin(w) / (2 * q), a0 = 1 + alpha;
    return {(1 + cosW) / 2 / a0, -(1 + cosW) / a0, (1 + cosW) / 2 / a0, -2 * cosW / a0, (1 - alpha) / a0};
}

Biquad highShelf(double frequency, double q, double decibels)
{
    // This is the square root of the shelf's gain. The lowest frequencies keep a gain of 1 and the
    // highest reach a * a: for 4 dB, a is about 1.26 and the gain about 1.58.
    const double a = std::pow(10, decibels / 40), w = angleOf(frequency), cosW = std::cos(w);
    const double root = 2 * std::sqrt(a) * std::sin(w) / (2 * q);
    const double a0 = (a + 1) - (a - 1) * cosW + root;
    return {a * ((a + 1) + (a - 1) * cosW + root) / a0, -2 * a * ((a - 1) + (a + 1) * cosW) / a0,
            a * ((a + 1) + (a - 1) * cosW - root) / a0, 2 * ((a - 1) - (a + 1) * cosW) / a0,
            ((a + 1) - (a - 1) * cosW - root) / a0};
}

// The weighting that loudness meters commonly use: a gentle cut below 38 Hz and 4 dB more above about 1.7 kHz.
const Biquad BELOW_HEARING = lowCut(38, 0.5);
const Biquad PRESENCE = highShelf(1681, std::numbers::sqrt2 / 2, 4);

} // namespace

// Converts to an amplitude factor: 20 dB is 10, and -50 dB is about 0.003.
double gainOf(double decibels)
{
    return std::pow(10, decibels / 20);
}

double Wave::peak() const
{
    float highest = 0;
    for (const float sample : samples)
        highest = std::max(highest, std::abs(sample));
    return highest;
}

double Wave::loudest(double windowSeconds) const
{
    const std::size_t window = samplesIn(windowSeconds, channels);
    double energy = 0, highest = 0;
    // A running sum adds the newest sample and drops the one that leaves the window, so the cost
    // doesn't grow with the window's length.
    for (std::size_t i = 0; i < samples.size(); ++i) {
        energy += samples[i] * samples[i];
        if (i >= window)
            energy -= samples[i - window] * samples[i - window];
        highest = std::max(highest, energy);
    }
    // The full window counts even if the wave is shorter, so a steady level of 1 for half a window
    // gives about 0.71.
    return std::sqrt(highest / window);
}

Wave Wave::weighted() const
{
    Wave copy = *this;
    BELOW_HEARING.run(copy);
    PRESENCE.run(copy);
    return copy;
}

void Wave::amplify(double gain)
{
    for (float& sample : samples)
        sample *= gain;
}

// Samples are added by position, so both waves must have the same number of channels.
void Wave::add(const Wave& layer)
{
    samples.resize(std::max(samples.size(), layer.samples.size()));
    for (std::size_t i = 0; i < layer.samples.size(); ++i)
        samples[i] += layer.samples[i];
}

void Wave::mixToMono()
{
    std::vector<float> mono(samples.size() / channels);
    for (std::size_t i = 0; i < mono.size() * channels; ++i)
        mono[i / channels] += samples[i] / channels;
    *this = {1, std::move(mono)};
}

void Wave::foldIntoLoop(double loopSeconds)
{
    const std::size_t length = samplesIn(loopSeconds, channels);
    // A tail longer than the loop wraps round more than once: with a length of 4, sample 9 lands
    // on 1.
    for (std::size_t i = length; i < samples.size(); ++i)
        samples[i % length] += samples[i];
    samples.resize(length);
}

void Wave::trimEnd()
{
    const double silence = peak() * gainOf(SILENCE_BELOW_PEAK_DB);
    // Equality counts as silence, so a wave of zeros is emptied completely.
    while (!samples.empty() && std::abs(samples.back()) <= silence)
        samples.pop_back();
    // The cut may fall inside a frame, so this pads to a whole one: 5 stereo samples become 6.
    samples.resize((samples.size() + channels - 1) / channels * channels);

    const std::size_t fade = std::min(samples.size(), samplesIn(END_FADE_SECONDS, channels));
    // Runs backwards from the end, where the factor is 0, and rises towards 1.
    for (std::size_t i = 0; i < fade; ++i)
        samples[samples.size() - 1 - i] *= float(i) / fade;
}

} // namespace bake
