#pragma once

#include "framework/TimerManager.h"

class TvEffectTest;

/// A barrier on the line between two rows. It stops the hero, bullets and gusts, and hurts nobody.
class Wall : public Component, public common::ITimerEvent {
public:
    float life = 0; ///< Seconds that it still stands.
    int locIdx = 0;
    bool isShowing = false; ///< Still flickering in: bullets pass.

    void awake() override;

    void placeAbove(Cell cell);
    void show();
    /// The heat wave of a bullet's hit.
    void play();
    void onUpdate() override;

private:
    SpriteRenderer* spr = nullptr;
    TvEffectTest* effect = nullptr;
    MaterialPtr waveMat = makeMaterial("heat-wave");
    MaterialPtr showMat = makeMaterial("glitch");
    float _HeatTime = 0;
    float _HeatForce = 0;
    Tween t1, t2;
};

Wall& addWall(Object& parent);
