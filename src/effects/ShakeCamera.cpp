/*
 * Throws the object to a new random point near its resting place at each timer event.
 * startShaking() registers for those events, and stopShaking(), also called when the time is up,
 * unregisters and restores the position.
 */
#include "effects/ShakeCamera.h"

using common::TimerManager;

void ShakeCamera::startShaking(float time)
{
    // In the middle of a shake, the object is not where it belongs.
    if (!go)
        initPosition = object().worldPosition();
    go = &object();
    ShakeTime = time;
    timeSinceStart = gameTime().sinceSceneLoad;
    TimerManager::instance().addEventListeners(this);
}

void ShakeCamera::stopShaking()
{
    if (go)
        go->setWorldPosition(initPosition);
    go = nullptr;
    TimerManager::instance().removeEventListeners(this);
}

void ShakeCamera::onUpdate()
{
    if (gameTime().sinceSceneLoad - timeSinceStart >= ShakeTime - TIME_EPSILON)
        return stopShaking();
    const Vec2 jump{fxRng().value(), fxRng().value()};
    // Measured from the resting place, so the jumps never add up.
    go->setWorldPosition(initPosition - ShakeDelta + jump * SPAN);
}
