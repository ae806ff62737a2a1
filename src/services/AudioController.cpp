/*
 * Plays music on two sources that swap roles when tunes cross over, and effects on sources
 * borrowed from the current pool. Music fades are tweens on this object, so endMusicTweens() can
 * cancel them together before a new tune, a stop or a switch takes effect. play() borrows a source
 * through customPlay() and leaves a routine to give it back through stop(); whoever calls
 * customPlay() directly has to do that alone.
 */
#include "services/AudioController.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/ObjectPool.h"
#include "services/PreferenceKeys.h"

namespace {

constexpr int PRELOADED_EFFECTS = 8;

Object& audioPrefab(Object& parent)
{
    return parent.addChild("effect").add<AudioSource>().object();
}

AudioSource* addMusicSource(Object& parent)
{
    auto& source = parent.addChild("music").add<AudioSource>();
    source.loop = true;
    return &source;
}

} // namespace

void AudioController::awake()
{
    bgMusic = addMusicSource(object());
    backUpBgMusic = addMusicSource(object());
    // The first controller stays the global one; a later one doesn't replace it.
    if (!global().audioController)
        global().audioController = this;
}

void AudioController::init()
{
    // Whatever the keys' names suggest, a value other than 0 means that the sound is off. The
    // click methods store it the same way.
    _musicSilence = prefs().getInt(PreferenceKeys::CACHE_MUSIC_ON) != 0;
    _effectSilence = prefs().getInt(PreferenceKeys::CACHE_EFFECT_ON) != 0;
}

// Starts from the present volume, so a fade that replaces another doesn't jump. It stays with the
// source that is bgMusic at the time of the call, even if the two are swapped afterwards.
Tween AudioController::fadeMusic(float vol, float time)
{
    return tween::value(object(), bgMusic->volume, vol, time);
}

void AudioController::endMusicTweens()
{
    tween::killAll(object());
    backUpBgMusic->stop(); // its fade-out may just have been cut short
}

void AudioController::playBg(const AudioClip* tune, float time, bool isTween)
{
    if (!tune)
        return stopBg(isTween ? time : 0);
    // A tune that stopBg() is fading out still counts as playing, so it is let through here and
    // started again.
    if (bgMusic->clip == tune && bgMusic->isPlaying() && !_stopping.isPlaying())
        return;
    endMusicTweens();
    // The old source is captured by itself, because after the swap bgMusic is the other one, which
    // endMusicTweens() has just stopped.
    if (bgMusic->isPlaying() && isTween) {
        // In real time, since a pause silences only the new tune.
        fadeMusic(0, time).unscaled().onComplete([old = bgMusic] { old->stop(); });
        std::swap(bgMusic, backUpBgMusic);
    }
    bgMusic->volume = globalVol();
    bgMusic->clip = tune;
    // The start wraps round within the tune: a time of 2 in a tune of 1.5 seconds starts at 0.5.
    bgMusic->play(std::fmod(time, tune->length));
}

void AudioController::stopBg(float time)
{
    endMusicTweens();
    if (time <= 0)
        return bgMusic->stop();
    // Kept so that playBg() can tell a tune on its way out from one that is to go on.
    _stopping = fadeMusic(0, time).onComplete([this] { bgMusic->stop(); });
}

void AudioController::recoverBg(float time)
{
    endMusicTweens();
    bgMusic->play();
    // After a finished fade-out this rises from 0. After stopBg(0), which leaves the volume alone,
    // there is little or nothing to fade.
    fadeMusic(globalVol(), time);
}

void AudioController::setBgVolume(float vol, float time)
{
    if (_musicSilence)
        return;
    if (time <= 0)
        bgMusic->volume = vol;
    else
        fadeMusic(vol, time);
}

void AudioController::resumeBgVolume(float time)
{
    setBgVolume(globalVol(), time);
}

void AudioController::changeBgSpeed(float speed)
{
    bgMusic->pitch = speed;
}

void AudioController::onPlayAd()
{
    bgMusic->pause();
}

void AudioController::onPlayAdComplete()
{
    bgMusic->unpause();
}

void AudioController::play(const AudioClip* effect)
{
    if (effect)
        startRoutine(giveBackWhenOver(customPlay(effect)));
}

void AudioController::play(std::string_view audioName)
{
    play(clip(fmt::format("audio/{}", audioName)));
}

AudioSource* AudioController::customPlay(const AudioClip* effect)
{
    ObjectPool& pool = global().getCurPool();
    // Asked for at each call, since the current pool may be a new one. The function audioPrefab
    // stands for the prefab in both calls.
    pool.addPool(audioPrefab, PRELOADED_EFFECTS);
    auto* source = pool.spawn(audioPrefab, pool.object())->get<AudioSource>();
    // A silenced effect still plays, at volume 0, so the caller gets a source either way. Flipping
    // the switch later doesn't change effects that are already sounding.
    source->volume = _effectSilence ? 0 : 1;
    source->clip = effect;
    source->play();
    return source;
}

void AudioController::stop(AudioSource* source)
{
    if (!source || source->object().isDestroyed())
        return;
    source->stop();
    // The next borrower would inherit a loop or a changed pitch. Volume and clip need no reset, as
    // customPlay() sets them.
    source->loop = false;
    source->pitch = 1;
    global().getCurPool().despawn(source->object());
}

Routine AudioController::giveBackWhenOver(Handle<AudioSource> source)
{
    // Waits a frame before the first look. If the source is destroyed meanwhile, the handle turns
    // empty, the loop ends and stop() receives null.
    do
        co_await nextFrame();
    while (source && source->isPlaying());
    stop(source.get());
}

void AudioController::onClickMusicBtn()
{
    _musicSilence = !_musicSilence;
    prefs().setInt(PreferenceKeys::CACHE_MUSIC_ON, _musicSilence);
    endMusicTweens(); // a running fade would undo the switch
    bgMusic->volume = globalVol();
    if (!bgMusic->isPlaying())
        bgMusic->play();
}

void AudioController::onClickEffectBtn()
{
    _effectSilence = !_effectSilence;
    prefs().setInt(PreferenceKeys::CACHE_EFFECT_ON, _effectSilence);
}
