/*
 * Drops a pumpkin on a cell, lets it stand there and shoot at intervals, and breaks it when its
 * time or its bumps run out. init() starts the fall, the end of the fall calls show(), and show()
 * starts the endless attack routine. `isdead` is true during the fall and after halt(), so bumps
 * and time count only while it stands. Death goes through dead() and the break animation to
 * stop(), which frees the cell.
 */
#include "bosses/halloween/WitchPumpkin.h"

#include "board/GameController.h"
#include "board/MapGenerator.h"
#include "bosses/CellMarks.h"
#include "bosses/halloween/HalloweenRig.h"
#include "engine/motion/Animator.h"
#include "engine/render/ParticleSystem.h"
#include "hero/Prince.h"

using namespace halloween;

namespace {

constexpr float SCALE = 0.9f;
constexpr Vec2 CORNER{-17, 19}; // from the middle of its cell
constexpr Vec2 MOUTH{19, -23};  // from the corner
constexpr Vec2 MIDDLE{19, -19};
constexpr Vec2 SHADOW{0, -10};
constexpr float DROP_HEIGHT = 60; // above half a screen
constexpr float FALL_TIME = 1;
constexpr float LANDING_RADIUS = 15;
constexpr float BREAK_TIME = 0.3f;
constexpr float SHAKE_TIME = 0.3f;
constexpr int BUMPS = 3;
constexpr int STANDING_ORDER = 925;

} // namespace

void WitchPumpkin::awake()
{
    // The shadow and the chips hang on the stage, not on the pumpkin: the shadow stays on the
    // floor during the fall, and the chips fly on after the pumpkin is hidden.
    Object& stage = *object().parent();
    object().scale = Vec2{SCALE};
    _picture = &addSprite(object(), art("pumpkin-fall"));
    shadow = &addFloorMark(stage, art("pumpkin-shadow")).object();
    deadEffect = &addParticles(stage, {.sprites = frames(art("pumpkin-chip")),
                                       .burst = 8,
                                       .speed = {60, 130},
                                       .direction = {20, 160},
                                       .gravity = {0, -400},
                                       .size = {8, 13},
                                       .spin = {-400, 400}});

    ani = &object().add<Animator>();
    ani->state("idle", 0.2f).alpha(*_picture, {{0, 0}, {0.2f, 1}});
    ani->state("idle3", 0.5f).sprite(*_picture, cycle("pumpkin-stand", 4, 0.5f)).loop();
    // The event comes at the very time at which charge() has grown the shot to full size, so
    // attack() launches a finished one.
    ani->state("attack", 0.8f)
        .sprite(*_picture, cycle("pumpkin-attack", 5, 0.8f))
        .event(CHARGE_TIME, [this] { attack(); })
        .then("idle3");
    ani->state("dead", BREAK_TIME).sprite(*_picture, cycle("pumpkin-dead", 10, BREAK_TIME)).event(BREAK_TIME, [this] {
        onDeadAniEnd();
    });
}

void WitchPumpkin::init(Cell loc, const Setting& screen, const BossAttackData& attackData)
{
    const Vec2 place = cellPosition(loc);
    locate = loc;
    count = BUMPS;
    life = -1;
    object().show();
    object().position = {place.x + CORNER.x, screen._screenHeight / 2 + DROP_HEIGHT};
    _picture->sortingOrder = AIR_ORDER;
    shadow->position = place + SHADOW;
    shadow->show();
    ani->play("idle");

    tweener = tween::moveLocalY(object(), place.y + CORNER.y, FALL_TIME).ease(Ease::InQuad);
    // `attackData` is copied into the callback, which runs a second later, when the caller's
    // reference may be gone.
    tweener.onComplete([this, attackData, place] {
        shadow->hide();
        playSound("pumpkin-land");
        show(attackData.timeF, attackData.doubleDelay, attackData.gapTimeF);
        hero().checkHitDis(object().parent()->toWorld(place), LANDING_RADIUS);
    });
}

void WitchPumpkin::show(float l, float speed, float gap)
{
    isdead = false;
    _speed = speed;
    life = l;
    _picture->sortingOrder = rowOrder(STANDING_ORDER, locate.y);
    ani->play("idle3");
    _curRoutine = startRoutine(onAttack(gap));
    board().putSthOnMap(&object(), locate);
}

// Runs until halt() stops it. `gap` counts from one charge to the next: with 2 seconds, the first
// shot charges at 2 and flies at 2.6, and the next charges at 4.
Routine WitchPumpkin::onAttack(float gap)
{
    for (;;) {
        co_await seconds(gap);
        ani->play("attack");
        GetBullet().charge(locate, object().worldPosition() + MOUTH);
    }
}

PumpkinBullet& WitchPumpkin::GetBullet()
{
    if (!_curBullet)
        _curBullet = &object().parent()->addChild("shot").add<PumpkinBullet>();
    return *_curBullet;
}

void WitchPumpkin::attack()
{
    if (_curBullet)
        _curBullet->launch(_speed);
}

void WitchPumpkin::onHit()
{
    if (isdead)
        return;
    --count;
    // A new bump cuts off the last shake and its callback, so death comes 0.3 seconds after the
    // final bump of a quick series.
    tweener.kill();
    tweener = tween::shake(object(), SHAKE_TIME, 10, 50, 10).onComplete([this] {
        if (count <= 0)
            dead();
    });
}

void WitchPumpkin::checkDead()
{
    if (!isdead && (life -= deltaTime()) <= 0)
        dead();
}

void WitchPumpkin::halt()
{
    tweener.kill();
    _curRoutine.stop();
    if (_curBullet)
        _curBullet->clear();
    life = -1;
    count = -1;
    isdead = true;
}

void WitchPumpkin::dead()
{
    if (isdead)
        return;
    // halt() sets `isdead`, which keeps checkDead() and onHit() from starting a second death while
    // the break animation plays. The cell stays blocked until that ends.
    halt();
    ani->play("dead");
}

void WitchPumpkin::onDeadAniEnd()
{
    stop();
    deadEffect->object().setWorldPosition(object().worldPosition() + MIDDLE);
    deadEffect->play();
    playSound("pumpkin-break");
}

void WitchPumpkin::stop()
{
    halt();
    shadow->hide();
    object().hide();
    board().clearSthOnMap(&object(), locate);
}
