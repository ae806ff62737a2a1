#pragma once

#include "bosses/BossSetting.h"
#include "framework/OwnedPool.h"

class Setting;
class SpriteAnimation;

/// A pumpkin's one shot. It burns the whole column below it at once, so a pillar of fire is drawn there.
class PumpkinBullet : public Component {
public:
    void awake() override;

    /// Grows at the mouth of the pumpkin on `cell`, and marks the cells below.
    void charge(Cell cell, Vec2 world);
    void launch(float speed);
    void clear();

private:
    void burn();
    void fade();

    SpriteRenderer* spr = nullptr;
    OwnedPool<SpriteAnimation> _column; ///< A tile for each cell below the pumpkin.
    Frames _lane, _fire;
    Tween tweener;
};

/// Falls on a cell, blocks it and shoots down its column, until its life runs out or the hero has bumped it thrice.
/// Its object's origin is the top left of the picture.
class WitchPumpkin : public Component {
public:
    static constexpr int ROWS = 3; ///< It lands in that many top rows.
    static constexpr float CHARGE_TIME = 0.6f;

    float life = -1; ///< Above 0 only while it stands.
    Cell locate{0};

    void awake() override;

    void init(Cell loc, const Setting& screen, const BossAttackData& attackData);
    void show(float l, float speed, float gap);
    void onHit();
    void checkDead();
    void dead();
    /// Takes it out of play at once.
    void stop();
    void clear() { stop(); }

private:
    Routine onAttack(float gap);
    PumpkinBullet& GetBullet();
    void attack();
    void onDeadAniEnd();
    void halt();

    SpriteRenderer* _picture = nullptr;
    Object* shadow = nullptr;
    Animator* ani = nullptr;
    ParticleSystem* deadEffect = nullptr;
    PumpkinBullet* _curBullet = nullptr;
    Tween tweener;
    RoutineHandle _curRoutine;
    float _speed = 0;
    int count = 0; ///< Bumps left.
    bool isdead = true;
};
