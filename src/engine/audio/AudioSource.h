#pragma once

#include "engine/audio/AudioDevice.h"
#include "engine/core/Component.h"

namespace engine {

/// Plays one clip at a time, in real time. It stops when its object is hidden.
class AudioSource : public Component {
public:
    const AudioClip* clip = nullptr; ///< Takes effect at the next play().
    float volume = 1;
    float pitch = 1;
    bool loop = false;

    /// Starts the clip afresh. Without a clip nothing plays.
    void play(float fromSecond = 0);
    void stop();
    void pause();
    void unpause();
    bool isPlaying() const { return _playing && !_paused; }
    /// Seconds into the clip.
    float time() const { return _time; }

    void lateUpdate() override;
    void onDisable() override { stop(); }
    /// Passes the settings on to the device; it happens by itself every frame.
    void syncVoice();

private:
    Voice::Settings settings() const;

    const AudioClip* _playing = nullptr;
    std::unique_ptr<Voice> _voice;
    Voice::Settings _applied;
    float _time = 0;
    bool _paused = false;
};

} // namespace engine
