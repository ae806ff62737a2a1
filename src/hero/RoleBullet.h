#pragma once

#include "framework/Config.h"
#include "framework/OwnedPool.h"
#include "framework/SpriteAnimation.h"

/// The hero's upward shots in bee mode. They are this object's children, and their height is in its space.
class RoleBullet : public Component, public common::ITimerEvent {
public:
    explicit RoleBullet(Object& gun) : tf(&gun) {}

    /// Starts firing. `checkHit` is asked about every flying shot's world position, and true ends that shot.
    void init(float gap, float bulletY, float bulletFinishTime, Config::BoolFunc<Vec2> checkHit);
    void clear();
    int flyingCount() const { return bullets.activeCount(); }

    void onUpdate() override;

private:
    void shoot();
    static void end(SpriteAnimation& shot);

    Object* tf;
    OwnedPool<SpriteAnimation> bullets;
    Config::BoolFunc<Vec2> _checkHit;
    float gapCount = 0;
    float shootGap = 1;
    float bulletEndY = 0;
    float bulletDuration = 1;
    bool _isFiring = false;
};
