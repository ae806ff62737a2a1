/*
 * Keeps the game's own clock for a clip and mirrors the settings to a device voice if there is
 * one. Ticks decide when a clip ends, so the timing is the same without sound output.
 */
#include "engine/audio/AudioSource.h"

#include "engine/core/App.h"

namespace engine {

void AudioSource::play(float fromSecond)
{
    stop();
    if (!clip || !isLive())
        return;
    _playing = clip;
    _time = fromSecond;
    _applied = settings();
    if (app().audio)
        _voice = app().audio->play(*clip, fromSecond, _applied);
}

void AudioSource::stop()
{
    _playing = nullptr;
    _voice.reset();
    _paused = false;
    _time = 0;
}

void AudioSource::pause()
{
    _paused = true;
    syncVoice();
}

void AudioSource::unpause()
{
    _paused = false;
    syncVoice();
}

void AudioSource::lateUpdate()
{
    if (!isPlaying())
        return;
    syncVoice();
    _time += TICK * pitch;
    if (_time < _playing->length)
        return;
    if (loop) {
        // The overshoot is carried into the next round: 2.01 s in a clip of 2 s becomes 0.01 s.
        _time -= _playing->length;
        return;
    }
    // Must come before stop(), which destroys the voice.
    if (_voice)
        _voice->letRingOut();
    stop();
}

Voice::Settings AudioSource::settings() const
{
    return {volume, pitch, loop, _paused || app().isSuspended(object())};
}

void AudioSource::syncVoice()
{
    if (!_voice || settings() == _applied)
        return;
    _applied = settings();
    _voice->apply(_applied);
}

} // namespace engine
