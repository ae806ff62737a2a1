#pragma once

#include "framework/SpriteAnimation.h"

#include <array>

/// One bee of the console's wave. From its place in the formation it hops to the side of the screen, dives across the
/// hero, and comes back in from above. Its object is hidden while it is dead.
class BeeTest : public Component, public common::ITimerEvent {
public:
    static constexpr int BULLETS = 3;

    /// Its place in the formation is where its object is now. Bullets and the explosion go under `stage`.
    BeeTest(std::string_view art, Object& stage) : _art(art), _stage(&stage) {}

    void awake() override;

    void init(int bulletNum, float speed);
    /// From the launch until it is back in its place.
    bool isFlying() const { return _isFlying; }
    /// The launch.
    void action();
    void dead();
    /// Stops it where it is. Bullets that have been fired fall on.
    void clear();

    /// The dive.
    void onUpdate() override;

private:
    void steer(float toHero);
    void flyBack();
    Routine shoot();
    void drop(Object& bullet) const;

    std::string_view _art;
    Object* _stage;
    Object* tf = nullptr;
    SpriteAnimation* explode = nullptr;
    std::array<Object*, BULLETS> bullets{};
    Vec2 _initPos{0};
    int _bulletNum = 1;
    float maxSpeedX = 0;

    Vec2 _velocity{0};
    float curAx = 0;
    int speedChangeCount = 0;
    bool _isFlying = false;
    bool _hasFired = false;
    Tween curTweener;
};
