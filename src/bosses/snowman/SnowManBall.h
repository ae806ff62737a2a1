#pragma once

#include "framework/SpriteAnimation.h"

/// A spiked snowball: it forms above the board, drops on to its edge and rolls down one column.
class SnowManBall : public Component {
public:
    Object* tf = nullptr;
    bool isHeard = true; ///< A row lands together, and one thud will do for it.

    void awake() override;
    void show(Vec2 beginPos, float endY, float speed);
    void kill();

private:
    void roll(float speed);
    void fadeOut();

    SpriteAnimation* ballAni = nullptr;
    SpriteAnimation* rollingEffect = nullptr;
    ParticleSystem* dropEffect = nullptr;
    Frames showSpr, rollSpr;
    Tween tweener;
};
