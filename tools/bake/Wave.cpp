#include "Wave.h"

#include <algorithm>
#include <cmath>

namespace bake {
namespace {

constexpr double SILENCE_BELOW_PEAK_DB = -50;
constexpr double END_FADE_SECONDS = 0.02;

std::size_t samplesIn(double seconds, int channels)
{
    return std::max(1L, std::lround(seconds * SAMPLE_RATE)) * channels;
}

} // namespace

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
    for (std::size_t i = 0; i < samples.size(); ++i) {
        energy += samples[i] * samples[i];
        if (i >= window)
            energy -= samples[i - window] * samples[i - window];
        highest = std::max(highest, energy);
    }
    return std::sqrt(highest / window);
}

void Wave::amplify(double gain)
{
    for (float& sample : samples)
        sample *= gain;
}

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
    for (std::size_t i = length; i < samples.size(); ++i)
        samples[i % length] += samples[i];
    samples.resize(length);
}

void Wave::trimEnd()
{
    const double silence = peak() * gainOf(SILENCE_BELOW_PEAK_DB);
    while (!samples.empty() && std::abs(samples.back()) <= silence)
        samples.pop_back();
    samples.resize((samples.size() + channels - 1) / channels * channels);

    const std::size_t fade = std::min(samples.size(), samplesIn(END_FADE_SECONDS, channels));
    for (std::size_t i = 0; i < fade; ++i)
        samples[samples.size() - 1 - i] *= float(i) / fade;
}

} // namespace bake
