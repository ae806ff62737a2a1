#pragma once

#include "framework/FrameAnimation.h"

/// A frame animation of the sprite renderer on the same object.
class SpriteAnimation : public FrameAnimation {
public:
    using OnComplete = common::callback1<Object&>;

    /// The frame length follows the time scale.
    bool isScale = false;

    /// Plays `loop` passes, or ENDLESS. `onEvent` runs whenever a step shows frame `eventIdx`. Playing again restarts
    /// the animation and replaces its callbacks.
    void play(int loop, bool backwards = false, OnComplete onComplete = {}, int eventIdx = -1, Action onEvent = {});
    void play(Range range, int loop, bool backwards = false, OnComplete onComplete = {}, int eventIdx = -1,
              Action onEvent = {});
    /// Takes a new list and plays it forwards.
    void play(Frames list, int loop, Action onComplete = {}, int eventIdx = -1, Action onEvent = {});

    SpriteRenderer& spr() const { return *_spr; }

    void awake() override { _spr = &object().getOrAdd<SpriteRenderer>(); }

private:
    void showSprite(const Sprite* shown) override { _spr->sprite = shown; }
    void restartClock() override { _startFrameCount = 0; }
    bool isStepDue() override { return ++_startFrameCount % ticksPerFrame(isScale) == 0; }

    SpriteRenderer* _spr = nullptr;
    int _startFrameCount = 0;
};

/// A new child that holds the named frames and shows the first. It is not playing yet.
SpriteAnimation& addAnimation(Object& parent, std::string_view name, Vec2 at = {0, 0}, int order = 0,
                              SortingLayer layer = SortingLayer::Default);
