/*
 * Fires shots upwards at a steady pace and asks the caller's predicate when each is spent. From
 * init until clear, onUpdate tests the flying shots first and then fires, at most once per update.
 * A shot ends through a hit, the end of its flight or clear, and end handles all three.
 */
#include "hero/RoleBullet.h"

#include "board/GameController.h"
#include "services/AudioController.h"

void RoleBullet::init(float gap, float bulletY, float bulletFinishTime, Config::BoolFunc<Vec2> checkHit)
{
    clear();
    shootGap = gap;
    gapCount = 0;
    bulletEndY = bulletY;
    bulletDuration = bulletFinishTime;
    _checkHit = std::move(checkHit);
    _isFiring = true;
    game().addEventsListener(this);
}

void RoleBullet::clear()
{
    _isFiring = false;
    game().removeEventsListener(this);
    bullets.forEachActive(end);
}

void RoleBullet::onUpdate()
{
    gapCount += deltaTime();
    bullets.forEachActive([this](SpriteAnimation& shot) {
        if (_checkHit(shot.object().worldPosition()))
            end(shot);
    });
    // A hit may have ended the wave, and the firing with it.
    if (_isFiring && gapCount > shootGap) {
        // Keeps the remainder so the pace doesn't drift: a count of 0.32 with a gap of 0.3 carries
        // 0.02 over.
        gapCount -= shootGap;
        shoot();
    }
}

void RoleBullet::shoot()
{
    constexpr Vec2 MUZZLE{0, 25};
    SpriteAnimation& shot = bullets.takeLast([this]() -> auto& {
        return addAnimation(object(), "play/shot", {0, 0}, 0, SortingLayer::Effect);
    });
    shot.object().setWorldPosition(tf->worldPosition() + MUZZLE);
    shot.play(ENDLESS);
    audio().play("hero/shoot");
    tween::moveLocalY(shot.object(), bulletEndY, bulletDuration).ease(Ease::Linear).onComplete([&shot] { end(shot); });
}

void RoleBullet::end(SpriteAnimation& shot)
{
    // A tween left running would still move the shot and end it a second time.
    tween::killAll(shot.object());
    shot.stop();
    shot.object().hide();
}
