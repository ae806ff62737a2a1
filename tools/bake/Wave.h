#pragma once

#include <cstddef>
#include <vector>

namespace bake {

inline constexpr int SAMPLE_RATE = 44100;

double gainOf(double decibels);

/// Interleaved samples. Full scale is 1, but nothing clips until the wave is encoded.
struct Wave {
    int channels = 1;
    std::vector<float> samples;

    double seconds() const { return double(samples.size()) / channels / SAMPLE_RATE; }
    double peak() const;
    /// The RMS level of the loudest stretch of the given length.
    double loudest(double windowSeconds) const;
    /// The wave as an ear weighs it: the rumble below hearing counts for little, and the presence range a little
    /// more. Loudness is measured on this, so that a thud and a chime of one level sound about as loud.
    Wave weighted() const;

    void amplify(double gain);
    void add(const Wave& layer);
    void mixToMono();
    /// Cuts the wave to a length, and adds what rang past it to the start.
    void foldIntoLoop(double loopSeconds);
    /// Cuts off the inaudible end, with a short fade.
    void trimEnd();
};

} // namespace bake
