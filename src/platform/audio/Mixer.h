#pragma once

#include "engine/audio/AudioDevice.h"
#include "platform/audio/OggFile.h"

#include <vector>

namespace platform {

/// Sound through OpenAL Soft. Music is streamed (a preloaded tune is opened ahead), effects are decoded once and kept,
/// and a limiter keeps their sum from clipping. There is one mixer at a time, and it must outlive its voices.
class Mixer final : public engine::AudioDevice {
public:
    static constexpr int LOOPBACK_RATE = 44100;

    /// The default sound device. When there is none, it logs a warning and returns null.
    static std::unique_ptr<Mixer> open();
    /// A mixer that nobody hears, and in which time passes only in mix().
    static std::unique_ptr<Mixer> openLoopback();
    ~Mixer() override;

    void preload(const engine::AudioClip& clip) override;
    std::unique_ptr<engine::Voice> play(const engine::AudioClip& clip, float fromSecond,
                                        const engine::Voice::Settings& settings) override;
    /// The next frames of a loopback mixer, left and right in turn.
    std::vector<float> mix(int frames);

private:
    struct State;
    class ChannelVoice;

    explicit Mixer(std::unique_ptr<State> state);
    unsigned decoded(const engine::AudioClip& clip);
    /// A tune opened by preload() is taken from there.
    OggFile openTune(const engine::AudioClip& clip);
    void tendChannels();

    std::unique_ptr<State> _state;
};

} // namespace platform
