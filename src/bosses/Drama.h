#pragma once

#include "framework/Config.h"

#include <map>

namespace engine {
class AnimationState;
}
class CharacterAnimation;
class SpriteAnimation;

/// A cut-scene. Its animator's events call these operations, and endDrama last.
class Drama : public Component {
public:
    Animator* ani = nullptr;
    CharacterAnimation* cAni = nullptr;
    SpriteRenderer* curRenderer = nullptr;
    std::vector<const AudioClip*> audios;
    std::vector<SpriteAnimation*> anis;
    bool showAfterBossShow = false;
    /// When set, the scene ends in this instead of starting the fight.
    Action callBack;

    void playAudio(int idx) { startAudio(idx, false); }
    void playAudioLoop(int idx) { startAudio(idx, true); }
    void StopAudio(int idx);
    void playBg(int idx);
    void recoverBgMusic();
    void stopBgMusic();
    void changeBgMusicVol(float vol);
    void shake();
    void setRenderOrderInLayer(int order) { curRenderer->sortingOrder = order; }
    void playSpriteRole(CharcterAction a);
    void playAnimator(std::string_view aniName);
    void stopAnimation(int aniIdx);
    virtual void endDrama();

    /// Gives the scene an animator with one state of that length, which ends in endDrama; add the tracks and the other
    /// events to the state.
    AnimationState& script(float length);
    /// Plays that effect, such as "dog/bark", at that time of the scene.
    void cue(AnimationState& state, float time, std::string_view audioName);
    /// A new child where the boss will rest, at the board's scale.
    Object& addBossPlace();
    /// The same for a boss that has a place of its own, given in the board's space.
    Object& addBossPlace(Vec2 at);
    /// Strikes the finished script's first pose, so that no piece is drawn before its time. Returns the scene's object.
    Object& raiseCurtain();

    void onDisable() override;
    void onDestroy() override;

private:
    void startAudio(int idx, bool loop);

    std::map<int, Handle<AudioSource>> audioSources;
};
