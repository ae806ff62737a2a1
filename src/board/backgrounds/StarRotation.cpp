/*
 * Moves its object round a circle or an ellipse on the timer's updates, from init() until clear().
 * init() reads center, so orbit() must have set the fields before it runs.
 */
#include "board/backgrounds/StarRotation.h"

void StarRotation::init()
{
    _curAngle = toRadians(std::abs(angleOf(object().position - center)));
    _curCenter = object().worldPosition() + center;
    common::TimerManager::instance().addEventListeners(this);
}

void StarRotation::circle()
{
    const float degrees = deltaTime() * speed;
    // Turns the offset from the centre, then adds the centre back.
    object().setWorldPosition(Affine::from(_curCenter, degrees, {1, 1}) * (object().worldPosition() - _curCenter));
    object().rotation += degrees;
}

void StarRotation::ellipse()
{
    // fmod keeps the angle small, so long runs lose no precision.
    _curAngle = std::fmod(_curAngle - deltaTime() * speed, 2 * PI);
    object().position = center + Vec2{std::cos(_curAngle) * xAxisLength, std::sin(_curAngle) * yAxisLength};
}

void orbit(Component& piece, Vec2 center, Vec2 halfAxes, float speed)
{
    auto& rotation = piece.object().add<StarRotation>();
    rotation.movementType = StarRotation::rotateType::ellipse;
    rotation.center = center;
    rotation.xAxisLength = halfAxes.x;
    rotation.yAxisLength = halfAxes.y;
    rotation.speed = speed;
}
