#pragma once

#include "framework/Engine.h"

class CellMarks;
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
    /// Marks the cells where it would bite on its way from here to `end`, in the world.
    void markPath(Vec2 end);
    Vec2 flightEnd() const;

    SpriteAnimation* batAni = nullptr;
    CellMarks* _marks = nullptr;
    ParticleSystem* showEffect = nullptr;
    Tween tweener;
};
