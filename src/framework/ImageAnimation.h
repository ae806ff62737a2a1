#pragma once

#include "engine/canvas/Image.h"
#include "framework/FrameAnimation.h"

/// A frame animation of the image on the same object. Its frame length always follows the time scale.
class ImageAnimation : public FrameAnimation {
public:
    using OnEvent = common::callback1<int>;

    /// Plays `loop` passes, or ENDLESS. `onEvent` runs whenever a step shows frame `eventIdx`. Playing again restarts
    /// the animation and replaces its callbacks.
    void play(int loop, bool backwards = false, Action onComplete = {}, int eventIdx = -1, OnEvent onEvent = {});
    void play(Range range, int loop, bool backwards = false, Action onComplete = {}, int eventIdx = -1,
              OnEvent onEvent = {});
    /// Takes a new list and plays it forwards.
    void play(Frames list, int loop, Action onComplete = {}, int eventIdx = -1, OnEvent onEvent = {});

    Image& spr() const { return *_spr; }

    void awake() override { _spr = &object().getOrAdd<Image>(); }

private:
    void showSprite(const Sprite* shown) override { _spr->sprite = shown; }
    void restartClock() override { _startFrameCount = gameTime().frameCount; }
    bool isStepDue() override { return (gameTime().frameCount - _startFrameCount) % ticksPerFrame(true) == 0; }

    Image* _spr = nullptr;
    int _startFrameCount = 0;
};
