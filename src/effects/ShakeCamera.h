#pragma once

#include "framework/TimerManager.h"

/// Throws its object about for a while, and then puts it back. Unlike tween::shake, it really moves the object.
class ShakeCamera : public Component, public common::ITimerEvent {
public:
    static constexpr float SPAN = 30; ///< The side of the square in which it jumps about.

    float ShakeTime = 2;
    float ShakeDelta = 0.3f; ///< How far the square reaches left and down; half the span centres it.

    void startShaking(float time);
    void stopShaking();

    void onUpdate() override;

private:
    Object* go = nullptr; ///< Set while it shakes.
    Vec2 initPosition{0};
    double timeSinceStart = 0;
};
