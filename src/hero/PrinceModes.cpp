#include "board/GameController.h"
#include "board/MapGenerator.h"
#include "board/hazards/MapItemController.h"
#include "effects/TvEffectTest.h"
#include "hero/Pilot.h"
#include "hero/Prince.h"
#include "hero/RoleBullet.h"
#include "services/AudioController.h"

namespace {

constexpr float SWITCH_TIME = 0.4f;
constexpr float TRANSFER_TIME = 0.2f;
constexpr float PUSH_TIME = 0.2f;
constexpr Cell BEE_START{1, 0};
constexpr int GLITCH_BURSTS = 3; // odd, so that the blink ends with the mirror in sight

} // namespace

/// Takes the controls away, and ends the step or the earlier switch that was under way.
void Prince::beginModeSwitch()
{
    resetInput();
    _curRoutine.stop();
    _fadeTweener.kill();
    ani->spr().color.a = 1;
    placeOn(_next);
    playAni(CharcterAction::Idle);
}

/// Takes the controls away for a moment. A step under way lands as usual; an entry into the mode is called off.
void Prince::endMode()
{
    resetInput();
    _fadeTweener.kill();
    ani->spr().color.a = 1;
    if (!_isMoving)
        placeOn(_curPos);
    _curRoutine.stop();
    _curRoutine = after(SWITCH_TIME, [this] {
        if (!_isMoving)
            ani->play(CharcterAction::Idle);
        enableInput();
    });
}

void Prince::modeBlink()
{
    _fadeTweener = blink(ani->spr(), 1, SWITCH_TIME / 4, 4);
}

void Prince::transferTo(Cell cell, Action onArrival)
{
    audio().play("hero/transfer");
    _curTweener = tween::moveLocal(*tf, cellPosition(cell), TRANSFER_TIME);
    _curTweener.onComplete([this, cell, arrived = std::move(onArrival)] {
        _next = cell;
        checkEat();
        if (checkHurtAndDead(cell))
            return;
        commitCell();
        enableInput();
        arrived();
    });
}

void Prince::onBeeStart(float bulletY, Config::BoolFunc<Vec2> checkHit)
{
    if (_life <= 0 || _hasWon)
        return;
    beginModeSwitch();
    modeBlink();
    _ignoreHorizonal = true;
    const Action openFire = [this, bulletY, hits = std::move(checkHit)] {
        if (!_ignoreHorizonal) // the boss died during the transfer
            return;
        logDebug("onbeestart");
        roleBullet->init(setting().roleBulletGap, bulletY, setting().rolebulletFinishTime, hits);
    };
    _curRoutine = after(SWITCH_TIME, [this, openFire] {
        ani->playList(global().prefabSetting->planes, ENDLESS);
        seatPilot(*ani);
        transferTo(BEE_START, openFire);
    });
}

void Prince::onBeeEnd()
{
    if (_life <= 0 || !_ignoreHorizonal)
        return;
    leaveBeeMode();
    endMode();
    ani->ani->stop(false);
    modeBlink();
}

void Prince::leaveBeeMode()
{
    _ignoreHorizonal = false;
    roleBullet->clear();
}

void Prince::onWhiteStart()
{
    if (_life <= 0 || _hasWon)
        return;
    beginModeSwitch();
    modeBlink();
    whiteMin = _size / 2;
    whiteMax = whiteMin + 1;
    _curRoutine = after(SWITCH_TIME, [this] { transferTo({whiteMin, 0}, [this] { _inWhiteLane = true; }); });
}

void Prince::onWhiteEnd()
{
    if (_life <= 0)
        return;
    // Lifted now, since the next attack may cancel the wait; the hero can't move until then anyway.
    _inWhiteLane = false;
    endMode();
}

void Prince::onTanglePre()
{
    if (_life <= 0 || _hasWon)
        return;
    beginModeSwitch();
    checkEat();
}

void Prince::showAvatar()
{
    if (_life <= 0 || _hasWon)
        return;
    _fadeShadowTweener.kill();
    _shadowTweener.kill();
    shadowTf->show();
    shadowTf->position = cellPosition(mirrored(_next));
    shadowAni->play(CharcterAction::Idle);
    shadowAni->spr().color.a = shadowShadowRdr->color.a = MIRROR_ALPHA;
    auto& glitch = *shadowTf->find<TvEffectTest>();
    glitch.time = GLITCH_BURSTS;
    glitch.play();
    resetInput();
}

void Prince::avatarShowComplete()
{
    if (isMirrored())
        shadowTf->find<TvEffectTest>()->stop();
    game().shakeCamera(0.2f, 10, 50, 90);
    enableInput();
}

void Prince::windMove()
{
    const Vec2 at = tf->position / Setting::gridSize;
    Cell target{int(std::ceil(at.x)), int(std::ceil(at.y)) - 1};
    // A sideways step goes on during the push, so the hero comes down in the column that it is stepping to: that is
    // the cell to judge, or a step to the left would drop the hero beside the cell that was asked about.
    const bool isSideways = _isMoving && stepOf(_moveDir).y == 0;
    if (isSideways)
        target.x = _next.x;
    // A wall above the hero shelters it, and a wall below stops the push as it stops a step down.
    const MapItemController& hazards = *game().mapItem;
    const bool isWalled = isWall && (!hazards.checkMoveble(_next) || !hazards.checkMoveble(target));
    if (_life <= 0 || _hasWon || isWalled || !checkMovable(target, isSideways ? _next : _curPos))
        return;

    if (_isMoving && stepOf(_moveDir).y != 0) {
        stopMoving();
        controls.release();
        ani->play(CharcterAction::Idle);
        _curPos.x = _next.x = target.x;
    }
    _curPos.y = _next.y = target.y;
    _takesInput = false;
    _windTweener.kill();
    _windTweener = tween::moveLocalY(*tf, cellPosition(target).y, PUSH_TIME).onComplete([this] {
        if (!_isMoving)
            commitCell();
        enableInput();
    });
}

void Prince::onBossDead()
{
    _hasWon = true;
    leaveBeeMode();
    resetInput();
    _curRoutine.stop();
    fadeMirror(0);
    ani->play(CharcterAction::Idle);
}
