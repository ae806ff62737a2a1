#pragma once

#include "engine/audio/AudioClip.h"

#include <memory>

namespace engine {

/// One clip being played by the platform. It falls silent when it is destroyed.
class Voice {
public:
    struct Settings {
        float volume = 1;
        float pitch = 1;
        bool loop = false;
        bool paused = false;

        bool operator==(const Settings&) const = default;
    };

    virtual ~Voice() = default;
    virtual void apply(const Settings& settings) = 0;
    /// Lets the voice play on to the clip's end after it is destroyed: the device runs a little behind the game.
    virtual void letRingOut() = 0;
};

/// The platform's sound output. The game never asks it anything, so it plays the same with or without one.
class AudioDevice {
public:
    virtual ~AudioDevice() = default;
    /// Makes ready to play the clip without a delay.
    virtual void preload(const AudioClip& clip) = 0;
    /// May return null when no more voices can be had.
    virtual std::unique_ptr<Voice> play(const AudioClip& clip, float fromSecond, const Voice::Settings& settings) = 0;
};

} // namespace engine
