#pragma once

#include "framework/Engine.h"

/// The console's wreck: it rattles, its face runs through the colours, and it falls to pixels. Hidden until it plays.
class RobotDead : public Component {
public:
    void awake() override;
    void play(Action callback);

private:
    Routine deadPlay(Action callback);
    void fallToPixels();

    SpriteRenderer* body = nullptr;
    SpriteRenderer* face = nullptr;
    ParticleSystem* _pixels = nullptr;
};
