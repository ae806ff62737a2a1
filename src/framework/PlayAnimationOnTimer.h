#pragma once

#include "framework/Engine.h"

/// Plays an animation after a delay, and again after each rest, through its animator's parameter "isPlaying".
class PlayAnimationOnTimer : public Component {
public:
    float gap = 0; ///< Seconds of rest.
    float delayOnStart = 0;
    bool isPlayOnStart = false;
    Object* go = nullptr;    ///< Shown by startPlay. By default its own object,
    Animator* ani = nullptr; ///< and that object's animator.

    void startPlay();
    /// The animator keeps its state.
    void stop() { stopAllRoutines(); }
    /// For an event at the animation's end.
    void pause();

    void awake() override { go = &object(); }
    void start() override;

private:
    void setPlaying(bool playing);
};
