#pragma once

#include "framework/SpriteAnimation.h"

/// One flower of a wave: a bud that warns, a bloom that hurts once, and then it withers.
class Flower : public Component {
public:
    void awake() override { sprAni = object().get<SpriteAnimation>(); }

    void sprout(Cell cell);
    void bloom();
    void wither(Action onEnd);
    void clear();
    Cell cell() const { return _cell; }

private:
    SpriteAnimation* sprAni = nullptr;
    Cell _cell{0};
};

Flower& addFlower(Object& parent);
