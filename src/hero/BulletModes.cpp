/*
 * Switches the bullets into coins, bones or a higher speed, and back. Coins and bones share curSpr
 * and _isBulletRotate, so the latest call decides both. Rotation reaches only bullets aimed
 * afterwards, while the look and the speed also reach those in flight.
 */
#include "board/MapData.h"
#include "framework/GlobalController.h"
#include "hero/BulletGenerator.h"

namespace {

Frames coinSpr()
{
    return frames("play/coin-bullet");
}

} // namespace

/// Two frames of the bullet, two of the coin, and so on.
void BulletGenerator::buildFlicker()
{
    const Frames coins = coinSpr();
    Frames::List list;
    for (int i = 0; i < bulletSpr.size(); i += 2) {
        list.push_back(bulletSpr[i]);
        if (i + 1 < bulletSpr.size())
            list.push_back(bulletSpr[i + 1]);
        // With three coin frames the first group takes coins 1 and 2 and the second takes 0 and 1.
        // An odd last bullet frame stands alone before its coins.
        list.push_back(coins[(i + 1) % coins.size()]);
        list.push_back(coins[(i + 2) % coins.size()]);
    }
    transSpr = Frames{std::move(list)};
}

void BulletGenerator::dress(BulletData& bullet) const
{
    bullet.isAppearing = false;
    bullet.ani->play(curSpr, ENDLESS);
}

void BulletGenerator::dressAll(Frames look, bool appearingToo)
{
    // Set first, because dress reads it now, and again later for bullets still appearing.
    curSpr = std::move(look);
    bullets.forEachActive([&](BulletData& bullet) {
        if (appearingToo || !bullet.isAppearing)
            dress(bullet);
    });
}

void BulletGenerator::transferCoin(float effectTime)
{
    _isReadyToTrans = false;
    _coinRemainTime = effectTime;
    _collisionHandler = &BulletGenerator::coinCollistion;
    _isBulletRotate = true;
    // Bullets still appearing finish that animation, then turn into coins by themselves.
    dressAll(coinSpr(), false);
}

void BulletGenerator::cancelTransferCoin()
{
    _coinRemainTime = 0;
    _collisionHandler = &BulletGenerator::bulletCollision;
    _isBulletRotate = _mapData->isBulletRotate;
    dressAll(bulletSpr, false);
}

void BulletGenerator::transferBone()
{
    _bulletHurtVal = 2;
    _isBulletRotate = true;
    dressAll(frames("play/bone-bullet"), true);
}

void BulletGenerator::cancelTransferBone()
{
    _bulletHurtVal = 1;
    _isBulletRotate = _mapData->isBulletRotate;
    dressAll(bulletSpr, true);
}

void BulletGenerator::speedUp()
{
    // The addition makes up the difference: at speed 120 with a maximum of 300 it is 180.
    speedUp(setting().maxBulletSpeed - _speed);
}

// Replaces the earlier addition rather than adding to it. Every active bullet gets a new tween to
// the same end point, without the launch delay.
void BulletGenerator::speedUp(float speed)
{
    _additionSpeed = speed;
    bullets.forEachActive([this](BulletData& bullet) { fly(bullet); });
}
