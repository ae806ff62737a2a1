#pragma once

#include "board/CountLaw.h"
#include "framework/OwnedPool.h"
#include "framework/SpriteAnimation.h"

#include <optional>

struct MapData;

class BulletData : public Component {
public:
    SpriteAnimation* ani = nullptr;
    Tween tweener;
    Vec2 endpos{0};
    bool isVerticle = false;
    bool isAppearing = false;

    void awake() override { ani = object().get<SpriteAnimation>(); }
};

/// The waves of bullets that cross the board along its rows and columns. Its object lies in the board's space.
class BulletGenerator : public Component {
public:
    using HitHandler = std::function<void(Object& bullet, bool isParticle)>;

    /// Set on levels with walls: asked at every step of a vertical bullet, and calls the handler if it hits one.
    std::function<void(Object& bullet, const HitHandler& handler)> wallCollision;

    void init(const MapData& map);
    void onUpdate();
    void onEat(int starCount);
    /// Bursts every bullet, and launches no more.
    void pause();
    void resume();
    void clear();
    void onDead() {}
    void cancleRestrict();
    /// Narrows the lanes after the endless board's shrink number `idx`.
    void calMax(int idx);

    void generate();
    void bulletCollision();
    void coinCollistion();
    void onHitWall(BulletData& t, bool isParticle);
    void onHitWall(Object& tf, bool isParticle);
    ParticleSystem& getExplodeParicle();
    const OwnedPool<BulletData>& all() const { return bullets; }

    // What bonuses do to the bullets (BulletModes.cpp)

    void transferCoin(float effectTime);
    void cancelTransferCoin();
    void transferBone();
    void cancelTransferBone();
    void speedUp();
    void speedUp(float speed);
    void cancelSpeedUp() { speedUp(0); }

private:
    void setLanes(Cell first, Cell last);
    int laneCount() const { return 2 * (sizeX + sizeY); }
    /// The column, 0 to sizeX - 1, or the row, counted on from sizeX, that a lane crosses.
    int lineOf(int lane) const;
    std::optional<int> drawLane();
    void launch(int lane);
    void aim(BulletData& bullet, int lane) const;
    Tween fly(BulletData& bullet);
    void dress(BulletData& bullet) const;
    void dressAll(Frames look, bool appearingToo);
    void buildFlicker();

    const MapData* _mapData = nullptr;
    OwnedPool<BulletData> bullets;
    std::vector<ParticleSystem*> bulletExplodeList;
    void (BulletGenerator::*_collisionHandler)() = &BulletGenerator::bulletCollision;

    Frames bulletSpr;
    Frames transSpr; ///< Coins flickering back into bullets.
    Frames curSpr;

    float _speed = 0;
    float _additionSpeed = 0;
    float _gap = 0;
    float _gerTimeCount = 0;
    bool _paused = false;
    CountLaw _bulletNumRates;
    int _maxBulletNum = 0;
    std::vector<int> bulletIdxList; ///< The lanes that this wave has taken, in rising order.

    // Lanes are numbered: columns upwards, columns downwards, rows rightwards, rows leftwards.
    Cell _firstLane{0};
    int sizeX = 0;
    int sizeY = 0;
    Vec2 _startPos{0}; ///< x: where rightward bullets start. y: where upward ones do.
    Vec2 _endPos{0};

    bool _isBulletRotate = true;
    bool _isReadyToTrans = false;
    float _coinRemainTime = 0;
    int _bulletHurtVal = 1;
};
