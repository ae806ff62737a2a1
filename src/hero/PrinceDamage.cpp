/*
 * Decides what harms the hero and plays out its death. The hit tests pass a hit to hurt(), which
 * drops guarded hits, takes life and starts a blink, or calls die() when no life is left. A step
 * into a hole bypasses hurt() and goes to fall(). Both ends stop movement and input before they
 * report to the game, and recover() brings the hero back from either.
 */
#include "board/GameController.h"
#include "board/MapGenerator.h"
#include "effects/TvEffectTest.h"
#include "framework/ColorUtil.h"
#include "hero/BonusController.h"
#include "hero/Prince.h"
#include "hero/RoleBullet.h"
#include "hero/RoleSetting.h"
#include "screens/play/MainUI.h"
#include "services/AudioController.h"

namespace {

constexpr float BLINK_TIME = 2;
constexpr float FADE_TIME = 0.5f;
constexpr float HALF_CELL = Setting::gridSize / 2;
constexpr Cell SAFE_CELL{1, 1};
constexpr int DROP_DAMAGE = 999;

} // namespace

bool Prince::hitIf(auto reaches, int val, HurtType hurtType)
{
    // The hero and the mirror both in reach still make one call of hurt().
    const bool hit = reaches(tf->worldPosition()) || (isMirrored() && reaches(shadowTf->worldPosition()));
    if (hit)
        hurt(val, hurtType);
    return hit;
}

bool Prince::checkDis(Vec2 vec, float dis) const
{
    return distance(vec, tf->worldPosition()) < dis;
}

bool Prince::checkHitDis(Vec2 vec, float dis, int val, HurtType hurtType)
{
    return hitIf([&](Vec2 body) { return distance(vec, body) < dis; }, val, hurtType);
}

bool Prince::checkHitDisx(float x, float dis, int num, HurtType hurtType)
{
    return hitIf([&](Vec2 body) { return std::abs(x - body.x) < dis; }, num, hurtType);
}

bool Prince::checkHitDisY(float y, float dis, int num, HurtType hurtType)
{
    return hitIf([&](Vec2 body) { return std::abs(y - body.y) < dis; }, num, hurtType);
}

bool Prince::checkHitDisXSameY(Vec2 rolePos, float dis, int num, HurtType hurtType)
{
    return hitIf(
        [&](Vec2 body) { return std::abs(rolePos.x - body.x) < dis && std::abs(rolePos.y - body.y) < HALF_CELL; }, num,
        hurtType);
}

bool Prince::checkHitDisYSameX(Vec2 rolePos, float dis, int num, HurtType hurtType)
{
    // The height is signed and has no lower limit: with rolePos.y 100 and dis 20, bodies at 119
    // and at -300 are in reach, one at 120 is not.
    return hitIf([&](Vec2 body) { return body.y - rolePos.y < dis && std::abs(rolePos.x - body.x) < HALF_CELL; }, num,
                 hurtType);
}

void Prince::hurt(int val, HurtType hurtType)
{
    const bool isGuarded = isUnbreakable() || _isHurting || (roleData->flying && hurtType == HurtType::TRAP);
    // A dead hero takes no further hit, so die() runs once per death. ENDLESS_DROP passes every
    // guard but that one.
    if (_life <= 0 || (isGuarded && hurtType != HurtType::ENDLESS_DROP))
        return;
    logDebug("hurttype:{}", Config::nameOf(hurtType));
    _life -= val;
    ++_hitCount;
    board().shake(0.2f, 10, 50, 90);
    game().shakeCamera(0.1f, 10, 50, 90);
    audio().play("hero/hurt");
    game().ui->onHurt(_life);
    if (_life <= 0)
        return die(hurtType);

    // Guards the hero until the blink completes; init() and recover() clear the flag themselves.
    _isHurting = true;
    ani->hurt(BLINK_TIME, 1).onComplete([this] { _isHurting = false; });
    if (isMirrored())
        shadowAni->hurt(BLINK_TIME, MIRROR_ALPHA);
    if (roleData->strong > 0)
        game().bonus->strong(roleData->strong);
}

/// Arriving where there is no cell, the hero's or the mirror's, is a fall that ends the life.
bool Prince::checkHurtAndDead(Cell cell)
{
    // True also for a hero already dead, so callers stop the landing in either case. The hero's
    // own fall skips the mirror's test, which keeps fall() to one call.
    return _life <= 0 || (!_hasWon && (checkHurtEmpty(cell) || checkShadowHurtEmpty(cell)));
}

bool Prince::checkHurtEmpty(Cell cell)
{
    if (board().getGridData(cell))
        return false;
    fall(*ani);
    return true;
}

bool Prince::checkShadowHurtEmpty(Cell cell)
{
    if (!isMirrored() || board().getGridData(mirrored(cell)))
        return false;
    fall(*shadowAni);
    return true;
}

void Prince::fall(CharacterAnimation& body)
{
    // Set directly, so the hit count and _deadReason don't change. The step is not committed yet,
    // which lets recover() return the hero to _curPos if that cell still exists.
    _life = 0;
    stopMoving();
    resetInput();
    fadeMirror(0); // first, since it stops the mirror's frames
    body.dead(CharcterAction::Dead);
    myShadowRdr->object().hide();
    _fadeTweener.kill();
    _fadeTweener = ColorUtil::doFade(ani->spr(), 0.0f, FADE_TIME);
    audio().play("hero/death");
    game().dead();
}

void Prince::checkReduce(int idx)
{
    // idx counts inwards from the far edge: with max {4, 6} and idx 1, column 3 and row 5 go.
    // Testing _next spares a hero already stepping out of them.
    const Cell removed = board().curMapData->max - idx;
    if (_next.x == removed.x || _next.y == removed.y)
        hurt(DROP_DAMAGE, HurtType::ENDLESS_DROP);
}

void Prince::die(HurtType cause)
{
    _deadReason = cause;
    stopMoving();
    resetInput();
    _fadeTweener.kill();
    // A pending mode switch must not go off on a dead hero; the flight below then takes over the
    // handle.
    _curRoutine.stop();
    ani->clear();
    ani->spr().color.a = 1;
    myShadowRdr->object().hide();
    audio().play("hero/death");
    if (roleData->deadType == RoleData::DeadType::COW)
        _curRoutine = startRoutine(flyOffScreen());
    else
        ani->dead(CharcterAction::Dead);
    fadeMirror(0);
    leaveBeeMode();
    game().dead();
}

/// Bounces off the left and the right, and leaves by the top.
Routine Prince::flyOffScreen()
{
    constexpr float FLASH_TIME = 0.2f, BOUNCE_TIME = 0.2f, EXIT_TIME = 0.3f;
    const Vec2 start = tf->position;
    // The tween works in the board's units, so the world distance is divided by its scale: 400
    // left to the top at scale 0.5 makes 800.
    const float toTop = (setting()._screenHeight / 2 - tf->worldPosition().y) / board().object().scale.y;

    ani->ani->frameRate = 24;
    ani->spr().material = ani->white;
    co_await seconds(FLASH_TIME);
    ani->spr().material = ani->defaultMat;
    for (int bounce = 0; bounce < 2; ++bounce) {
        const Vec2 wall = bounce == 0 ? Vec2{-110, 80} : Vec2{110, 200};
        _curTweener = tween::moveLocal(*tf, start + wall, BOUNCE_TIME).ease(Ease::OutQuad);
        co_await seconds(BOUNCE_TIME);
        tf->scale.x = bounce == 0 ? -1 : 1;
        ani->play(CharcterAction::Dead, 1);
        while (ani->ani->isPlaying())
            co_await nextFrame();
    }
    _curTweener = tween::moveLocal(*tf, start + Vec2{0, toTop}, EXIT_TIME);
}

// Fades but doesn't hide: after a fade to 0 the mirror is still active, so isMirrored() holds and
// recover() can bring it back to MIRROR_ALPHA.
void Prince::fadeMirror(float alpha)
{
    if (!isMirrored())
        return;
    shadowAni->clear();
    shadowTf->find<TvEffectTest>()->cancel(); // its blink would outlast the fade
    _fadeShadowTweener.kill();
    const Sequence fade = tween::sequence(*shadowTf);
    for (SpriteRenderer* part : shadowTf->getAll<SpriteRenderer>())
        fade.join(ColorUtil::doFade(*part, alpha, FADE_TIME));
    _fadeShadowTweener = fade;
}

void Prince::recover()
{
    _life = 1;
    _unbreakable = _isHurting = _isFrozen = _inWhiteLane = false;
    _curRoutine.stop();
    _fadeTweener.kill();
    leaveBeeMode();
    const bool hasFallen = std::exchange(_deadReason, HurtType::NONE) == HurtType::ENDLESS_DROP;
    // A hero dropped with the edge, or whose cell is gone, comes back at the spawn cell nearest
    // {1, 1}; otherwise it revives on _curPos.
    placeOn(hasFallen || !board().getGridData(_curPos) ? board().nearestSpawnCell(SAFE_CELL) : _curPos);

    ani->clear();
    ani->ani->frameRate = FRAME_RATE;
    ani->spr().material = ani->defaultMat;
    ani->spr().color.a = 1;
    fadeMirror(MIRROR_ALPHA);
    playAni(CharcterAction::Idle);
    controls.reset();
    enableInput();
    audio().play("hero/revive");
    game().ui->onHurt(_life);
}
