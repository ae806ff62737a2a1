#pragma once

#include "framework/Engine.h"

class SpriteAnimation;

/// One of the witch's bats. Unturned, its fangs point down.
class Bat : public Component {
public:
    void awake() override;

    void show();
    /// Takes aim for a second, and then flies through the place where the hero is.
    void go(float speed);
    void clear();

    /// Where a flight from `bat` through `prey` ends, in the world.
    static Vec2 target(Vec2 bat, Vec2 prey, Vec2 screen);

private:
    void aim();
    void fly(float speed);
    void bite();
    void puff();

    SpriteAnimation* batAni = nullptr;
    ParticleSystem* showEffect = nullptr;
    Tween tweener;
};
