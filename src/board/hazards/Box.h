#pragma once

#include "framework/SpriteAnimation.h"

/// A crate that marks a cell, falls on it and breaks.
class Box : public Component {
public:
    bool isHeard = true; ///< One box makes the noise for its whole drop.

    void awake() override { spr = object().get<SpriteAnimation>(); }

    void show(Cell loc);
    void attack();
    void clear();
    Cell cell() const { return _cell; }

private:
    Routine playSounds();

    SpriteAnimation* spr = nullptr;
    Cell _cell{0};
};

Box& addBox(Object& parent);
