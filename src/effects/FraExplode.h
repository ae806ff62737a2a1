#pragma once

#include "framework/TimerManager.h"

/// Flies the descendants of its object apart, each away from its parent's origin, and fades them out.
///
/// The fade is that of the first piece's material, which the pieces that have none come to share.
class FraExplode : public Component, public common::ITimerEvent {
public:
    float startDelay = 3;
    float speed = 0;           ///< The most that a piece moves in a tick when the curve is at 1.
    float duration = 0;        ///< Of the flight.
    float alphaDuraion = 0.5f; ///< Of the fade, which ends with the flight.
    /// The share of the speed, as the flight goes from 0 to 1.
    std::function<float(float)> curve = [](float flown) { return 1 - flown; };

    void init();

    void start() override { init(); }
    void onUpdate() override;

private:
    void shareMaterial();

    std::vector<Object*> fraList; ///< The object itself, and then the pieces.
    std::vector<Vec2> directions;
    float time = 0;
    float startTime = 0;
    MaterialPtr _material;
    Tween _curTweener;
};
