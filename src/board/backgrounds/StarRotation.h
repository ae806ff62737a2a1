#pragma once

#include "board/backgrounds/BgMotion.h"
#include "framework/TimerManager.h"

/// Makes its object orbit.
class StarRotation : public BgMotion, public common::ITimerEvent {
public:
    enum class rotateType { circle, ellipse };

    rotateType movementType = rotateType::circle;
    Vec2 center{0};  ///< Circle: from the object's first world position. Ellipse: in its parent's space.
    float speed = 0; ///< Circle: degrees a second, anticlockwise. Ellipse: radians a second, clockwise.
    float xAxisLength = 0;
    float yAxisLength = 0;

    void init() override;
    void clear() override { common::TimerManager::instance().removeEventListeners(this); }
    void onUpdate() override { movementType == rotateType::circle ? circle() : ellipse(); }

private:
    void circle();
    void ellipse();

    float _curAngle = 0;
    Vec2 _curCenter{0};
};

/// Sends a piece round an ellipse.
void orbit(Component& piece, Vec2 center, Vec2 halfAxes, float speed);
