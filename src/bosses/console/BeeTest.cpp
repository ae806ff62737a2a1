/*
 * Flies one bee through a pass: a hop to the side, a dive with a volley of bullets, and a return
 * from above. action() fixes the velocity and tweens the hop, and the end of the hop registers the
 * bee as an event listener, so that onUpdate() takes over. flyBack() unregisters it and tweens it
 * home, and isFlying() turns false at the end of that. Tween and update both write the position,
 * so they must not run together.
 */
#include "bosses/console/BeeTest.h"

#include "board/GameController.h"
#include "bosses/console/Console.h"
#include "hero/Prince.h"
#include "services/AudioController.h"

namespace {

// In world space
constexpr float HOP_X = 180;
constexpr float HOP_HEIGHT = 40;
constexpr float HOP_TIME = 0.5f;
constexpr float AIM_X = 40;
constexpr float AIM_HEIGHT = 160; // over the hero, so that even in the far column a volley can be seen coming
constexpr float TURN_ACCELERATION = 220;
constexpr int MOST_TURNS = 2;
constexpr float OFF_SCREEN_X = 280;
constexpr float OFF_SCREEN_SHARE = 0.6f; // of the screen's height
constexpr float RETURN_TIME = 2;
constexpr float SETTLE_TIME = 0.2f;
constexpr float REACH = 10;

constexpr float FIRING_WINDOW = 5;
constexpr float BULLET_GAP = 0.1f;
constexpr Vec2 MUZZLE{0, -25};
constexpr float BULLET_SPEED = 200;
constexpr float BULLET_OVERSHOOT = 100;

} // namespace

void BeeTest::awake()
{
    tf = &object();
    _initPos = tf->position;
    SpriteAnimation& ani = addAnimation(*tf, _art, {0, 0}, ConsoleOrder::THROWN + 1);
    ani.frameRate = 15;
    ani.play(ENDLESS);
    tf->hide();

    explode = &addAnimation(*_stage, "bosses/console/blast", {0, 0}, 0, SortingLayer::Effect);
    explode->frameRate = 12;
    explode->object().hide();
    // A bullet is a child of the stage and not of the bee, so it keeps its own line when the bee
    // turns or is hidden.
    for (Object*& bullet : bullets) {
        bullet = &addSprite(*_stage, "bosses/console/sting", {0, 0}, ConsoleOrder::THROWN).object();
        bullet->hide();
    }
}

void BeeTest::init(int bulletNum, float speed)
{
    _bulletNum = bulletNum;
    maxSpeedX = speed;
    speedChangeCount = 0;
    tf->position = _initPos;
    tf->rotation = 0;
    tf->show();
}

void BeeTest::action()
{
    const float initX = tf->position.x >= 0 ? HOP_X : -HOP_X;
    const float initY = tf->worldPosition().y;
    // The dive starts along the line from the end of the hop to a point at x = 40, 160 above the
    // hero. From x = 180 and y = 200, with the hero at y = 0 and a speed of 100, the slope is (0 -
    // 200 + 160) / (40 - 180) = 0.29, which gives a velocity of {-100, -29}. The negated absolute
    // value makes it point down from either side.
    const float slope = (hero().tf->worldPosition().y - initY + AIM_HEIGHT) / (AIM_X - initX);
    _velocity = {initX > 0 ? -maxSpeedX : maxSpeedX, -std::abs(maxSpeedX * slope)};
    curAx = 0;
    _hasFired = false;
    _isFlying = true;
    audio().play("console/bee-fly");

    curTweener = tween::sequence(*tf)
                     .append(tween::moveX(*tf, initX, HOP_TIME).ease(Ease::Linear))
                     .join(tween::rotate(*tf, 180, HOP_TIME).ease(Ease::Linear))
                     .insert(0, tween::moveY(*tf, initY + HOP_HEIGHT, HOP_TIME / 2).ease(Ease::OutQuad))
                     .insert(HOP_TIME / 2, tween::moveY(*tf, initY, HOP_TIME / 2).ease(Ease::InQuad))
                     .onComplete([this] { game().addEventsListener(this); });
}

void BeeTest::onUpdate()
{
    const float toHero = hero().tf->worldPosition().x - tf->worldPosition().x;
    // _hasFired is reset in action(), so a launch has one volley even if the bee turns and crosses
    // the hero's column again.
    if (!_hasFired && std::abs(toHero) < FIRING_WINDOW) {
        _hasFired = true;
        startRoutine(shoot());
    }
    steer(toHero);

    const Vec2 at = tf->worldPosition() + _velocity * deltaTime();
    tf->setWorldPosition(at);
    if (hero().checkHitDis(at, REACH, 1, HurtType::BEE)) {
        clear();
        tf->hide();
    } else if (at.y < -OFF_SCREEN_SHARE * setting()._screenHeight || std::abs(at.x) > OFF_SCREEN_X) {
        flyBack();
    }
}

/// Once past the hero, it swings round for another pass.
void BeeTest::steer(float toHero)
{
    // The product is negative once the hero is behind. A turn under way has a curAx other than 0
    // and can't start another, and the count of turns runs from init(), not from each launch.
    if (curAx == 0 && speedChangeCount < MOST_TURNS && toHero * _velocity.x <= 0) {
        curAx = _velocity.x > 0 ? -TURN_ACCELERATION : TURN_ACCELERATION;
        ++speedChangeCount;
    }
    tf->rotation = angleOf(_velocity) - 90; // head first
    // A turn begins at maxSpeedX, which this strict test lets through. Flying right at 100, the
    // bee slows by 220 a second, stands still sideways after about 0.45 s, and is held at -100
    // after about 0.9 s.
    if (curAx != 0 && std::abs(_velocity.x) > maxSpeedX) {
        _velocity.x = std::copysign(maxSpeedX, _velocity.x);
        curAx = 0;
    }
    _velocity.x += curAx * deltaTime();
}

void BeeTest::flyBack()
{
    // Without this, onUpdate() would go on moving the bee against the tween that brings it home.
    game().removeEventsListener(this);
    // The height is meant in world space, so the parent's world y is taken off to get a local one.
    tf->position = {_initPos.x, OFF_SCREEN_SHARE * setting()._screenHeight - tf->parent()->worldPosition().y};
    curTweener = tween::sequence(*tf)
                     .append(tween::moveLocal(*tf, _initPos, RETURN_TIME))
                     .append(tween::rotate(*tf, 0, SETTLE_TIME))
                     .onComplete([this] { _isFlying = false; });
}

Routine BeeTest::shoot()
{
    audio().play("console/bee-shoot");
    for (int i = _bulletNum - 1; i >= 0; --i) {
        // at() throws if init() was given more than BULLETS; a count of 0 fires nothing.
        drop(*bullets.at(std::size_t(i)));
        co_await seconds(BULLET_GAP);
    }
}

void BeeTest::drop(Object& bullet) const
{
    const auto vanish = [&bullet] {
        tween::killAll(bullet);
        bullet.hide();
    };
    // The bullet may still be falling from an earlier volley, and two tweens would fight over it.
    tween::killAll(bullet);
    bullet.show();
    bullet.setWorldPosition(tf->worldPosition() + MUZZLE);
    // The last argument is a speed here, not a time. The hit test runs in the bullet's own tween,
    // so it goes on after clear() has stopped the bee.
    tween::moveY(bullet, hero().tf->worldPosition().y - BULLET_OVERSHOOT, BULLET_SPEED)
        .speedBased()
        .ease(Ease::InQuad)
        .onUpdate([&bullet, vanish] {
            if (hero().checkHitDis(bullet.worldPosition(), REACH, 1, HurtType::BEEBULLET))
                vanish();
        })
        .onComplete(vanish);
}

void BeeTest::dead()
{
    clear();
    tf->hide();
    explode->object().setWorldPosition(tf->worldPosition());
    explode->object().show();
    explode->play(1, false, &Object::hide);
    audio().play("console/bee-dead");
}

void BeeTest::clear()
{
    // The hop and the return live in curTweener, the dive in the listener and the volley in a
    // routine, so each has to be stopped.
    _isFlying = false;
    stopAllRoutines();
    curTweener.kill();
    game().removeEventsListener(this);
}
