/*
 * Runs a cut-scene from events on a single animator state. A scene calls script first, which makes
 * the animator and puts endDrama at the end, then adds its cues, and last raises the curtain,
 * which needs that animator. Cues refer to clips by their index in one list, and the sources that
 * play them are kept under the same index so that they can be stopped later.
 */
#include "bosses/Drama.h"

#include "board/GameController.h"
#include "board/MapGenerator.h"
#include "bosses/BossBase.h"
#include "bosses/BossController.h"
#include "engine/audio/AudioSource.h"
#include "engine/motion/Animator.h"
#include "engine/render/Camera.h"
#include "hero/CharacterAnimation.h"
#include "services/AudioController.h"

namespace {

constexpr const char* SCRIPT = "Scene";
constexpr float MUSIC_FADE_TIME = 0.3f;

} // namespace

AnimationState& Drama::script(float length)
{
    ani = &object().getOrAdd<Animator>();
    return ani->state(SCRIPT, length).event(length, [this] { endDrama(); });
}

void Drama::cue(AnimationState& state, float time, std::string_view audioName)
{
    // The index is read before the clip is pushed, so it names the clip added just below: with two
    // clips in the list it is 2.
    state.event(time, [this, idx = int(audios.size())] { playAudio(idx); });
    audios.push_back(clip(fmt::format("audio/{}", audioName)));
}

Object& Drama::raiseCurtain()
{
    ani->play(SCRIPT);
    return object();
}

Object& Drama::addBossPlace()
{
    return addBossPlace(BossBase::restingPlace());
}

Object& Drama::addBossPlace(Vec2 at)
{
    Object& place = object().addChild("bossPlace");
    place.setWorldPosition(board().object().toWorld(at));
    place.scale = board().object().scale;
    return place;
}

void Drama::startAudio(int idx, bool loop)
{
    // There is one slot for each clip. Without this stop, the handle of an earlier source would be
    // overwritten, and a loop could no longer be ended.
    StopAudio(idx);
    AudioSource* source = audio().customPlay(audios.at(std::size_t(idx)));
    source->loop = loop;
    audioSources[idx] = source;
}

void Drama::StopAudio(int idx)
{
    if (const auto source = std::exchange(audioSources[idx], {})) {
        source->loop = false;
        audio().stop(source.get());
    }
}

void Drama::onDisable()
{
    // What is sounding may ring out, but nothing goes on for ever.
    for (const auto& [idx, source] : audioSources)
        if (source && source->loop)
            StopAudio(idx);
}

void Drama::onDestroy()
{
    // StopAudio empties the slot under a key that is already there, so the map gains and loses no
    // entries during the loop.
    for (const auto& [idx, source] : audioSources)
        StopAudio(idx);
}

void Drama::playBg(int idx)
{
    audio().playBg(audios.at(std::size_t(idx)), 0, true);
}

void Drama::recoverBgMusic()
{
    audio().recoverBg(MUSIC_FADE_TIME);
}

void Drama::stopBgMusic()
{
    audio().stopBg(MUSIC_FADE_TIME);
}

void Drama::changeBgMusicVol(float vol)
{
    audio().setBgVolume(vol, 1);
}

void Drama::shake()
{
    tween::shake(Camera::main()->object(), 0.3f, 50, 80, 90, true);
}

void Drama::playSpriteRole(CharcterAction a)
{
    cAni->play(a, ENDLESS);
}

void Drama::playAnimator(std::string_view aniName)
{
    ani->play(aniName);
}

void Drama::stopAnimation(int aniIdx)
{
    anis.at(std::size_t(aniIdx))->stop(false);
}

void Drama::endDrama()
{
    // A callback takes over the whole ending: the scene is not hidden here, and the boss is not
    // told.
    if (callBack)
        return fire(callBack);
    object().setActive(showAfterBossShow);
    game().boss->onDramaEnd();
}
