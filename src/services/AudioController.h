#pragma once

#include "framework/GlobalController.h"

/// All of the game's sound: music on two sources, pooled effects, and the player's two switches.
///
/// The music outlives scenes; effects end with theirs. A null clip is silence.
class AudioController : public Component {
public:
    AudioSource* bgMusic = nullptr;
    AudioSource* backUpBgMusic = nullptr; ///< Holds the old tune while it fades out.

    /// Reads the switches.
    void init();

    // Music. A `time` of 0 means at once.

    /// Does nothing while that tune plays. The old tune fades out over `time`, and the new one starts `time` seconds
    /// in, at full volume.
    void playBg(const AudioClip* tune, float time = 0, bool isTween = true);
    void stopBg(float time);
    /// Plays the tune again after stopBg, fading in.
    void recoverBg(float time);
    /// Does nothing while the music is switched off.
    void setBgVolume(float vol, float time);
    void resumeBgVolume(float time);
    void changeBgSpeed(float speed);
    void onPlayAd();
    void onPlayAdComplete();

    // Effects

    void play(const AudioClip* effect);
    /// `audioName` is the path below "audio/", such as "hero/step".
    void play(std::string_view audioName);
    /// The caller owns the source until it gives it back with stop(). The source ends with the scene.
    AudioSource* customPlay(const AudioClip* effect);
    /// Null is harmless.
    void stop(AudioSource* source);

    // Switches

    void onClickMusicBtn();
    void onClickEffectBtn();
    bool musicSilence() const { return _musicSilence; }
    bool effectSilence() const { return _effectSilence; }
    float globalVol() const { return _musicSilence ? 0 : 1; }

    /// Stops watching the effects that are sounding.
    void destroy() { stopAllRoutines(); }

    void awake() override;

private:
    Tween fadeMusic(float vol, float time);
    void endMusicTweens();
    Routine giveBackWhenOver(Handle<AudioSource> source);

    Tween _stopping; ///< The fade of stopBg.
    bool _musicSilence = false;
    bool _effectSilence = false;
};
