#pragma once

#include "framework/SpriteAnimation.h"

class WarningLane;

/// A block that slides in from outside the board, hurting on its way, and then lies on a cell as a slippery floor
/// until it has been stepped on three times.
class Ice : public Component {
public:
    void awake() override;

    void show(float speed, Cell des);
    /// Lands.
    void showIce();
    void onStepped();
    void clear();
    Cell cell() const { return _des; }

private:
    void slide(float speed);
    void showLife();

    SpriteAnimation* sprAni = nullptr;
    Animator* animator = nullptr;
    WarningLane* _warning = nullptr;
    Tween tweener; ///< The slide, and later the melting.
    Cell _des{0};
    int _life = 0;
};

Ice& addIce(Object& parent);
