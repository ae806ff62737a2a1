/*
 * Carries out steps, from a request to the landing. move() starts or queues one, doMove() tests
 * the target, and hop() or fly() tweens the hero there. The tween's end eats what lies on the
 * cell, checks for a hole and leads to finishMove(), which may start the next step. _next changes
 * when a step starts, _curPos when commitCell() ends it, so in between they name different cells.
 */
#include "board/GameController.h"
#include "board/MapGenerator.h"
#include "board/hazards/Ice.h"
#include "board/hazards/MapItemController.h"
#include "bosses/BossController.h"
#include "engine/render/ParticleSystem.h"
#include "hero/Prince.h"
#include "services/AudioController.h"

namespace {

constexpr float STEP_TIME = 0.1f;
constexpr float MIRROR_STEP_TIME = 0.15f;
constexpr float FLIGHT_STEP_TIME = 0.2f;
constexpr int HERO_ORDER = 930;
constexpr int GROUND_SHADOW_ORDER = 920;

} // namespace

Cell stepOf(Direction direction)
{
    constexpr Cell STEPS[] = {{0, 0}, {0, 1}, {0, -1}, {-1, 0}, {1, 0}};
    return STEPS[int(direction)];
}

void Prince::move(Direction direction)
{
    if (_life <= 0 || _hasWon)
        return;
    // The first request starts the game, even if the step itself is then refused.
    if (!std::exchange(_isStart, true)) {
        common::TimerManager::instance().removeEventListeners(this);
        game().startGame();
    }
    _nextMoveDir = direction;
    _hasMoveToBeDone = _isMoving;
    if (!_isMoving)
        doMove();
}

bool Prince::checkMovable(Cell cell, Cell from) const
{
    return checkMovableCoin(cell) && !_isFrozen && checkMovableEdge(cell) && checkRestrict(cell) &&
           checkMovableHalfX(cell, from) && checkWhite(cell);
}

bool Prince::checkMovableCoin(Cell cell) const
{
    return !board().getSthOnMap(cell) && !(isMirrored() && board().getSthOnMap(mirrored(cell)));
}

/// Only the hero's own cell must exist: the mirror may be walked into a hole.
bool Prince::checkMovableEdge(Cell cell) const
{
    return board().getGridData(cell) != nullptr;
}

bool Prince::checkRestrict(Cell cell) const
{
    return !_isRestricted || board().checkRestrict(cell.x, cell.y);
}

/// The hero and its mirror keep to their halves. A cell right on the middle line may be entered from either side.
bool Prince::checkMovableHalfX(Cell cell, Cell from) const
{
    // Twice the distance from the middle, so that odd sizes need no halves. With _size 4, going
    // from column 1 to 3 gives 2 * -2 = -4 and is refused; column 2 gives 0 and is open to both
    // sides.
    return !isMirrored() || (2 * cell.x - _size) * (2 * from.x - _size) >= 0;
}

bool Prince::checkWhite(Cell cell) const
{
    return !_inWhiteLane || (cell.y == 0 && cell.x >= whiteMin && cell.x <= whiteMax);
}

bool Prince::isWallBetween(Cell from, Cell to) const
{
    // A wall belongs to the lower of the two cells: between rows 2 and 3 it is row 2 that is
    // asked, whichever way the hero goes.
    return isWall && from.y != to.y && !game().mapItem->checkMoveble(from.y < to.y ? from : to);
}

void Prince::doMove()
{
    const Cell target = _curPos + stepOf(_nextMoveDir);
    if (!checkMovable(target, _curPos))
        return unableMove(target);
    if (_hasWon || isWallBetween(_curPos, target))
        return playAni(CharcterAction::Idle); // a slide may end here

    _next = target;
    // Kept apart, since a new request may overwrite _nextMoveDir during the step.
    _moveDir = _nextMoveDir;
    _isMoving = true;
    if (isMirrored()) {
        _shadowTweener.kill();
        _shadowTweener = tween::moveLocal(*shadowTf, cellPosition(mirrored(_next)), MIRROR_STEP_TIME);
    }
    audio().play("hero/step");
    if (_ignoreHorizonal)
        fly();
    else
        hop();
}

void Prince::hop()
{
    ani->move(_moveDir);
    if (isMirrored())
        shadowAni->move(_moveDir);
    fire(_moveEffectStart);
    _curTweener = tween::moveLocal(*tf, cellPosition(_next), STEP_TIME).onComplete([this] { arrive(); });
}

void Prince::fly()
{
    _curTweener = tween::moveLocal(*tf, cellPosition(_next), FLIGHT_STEP_TIME).onComplete([this] {
        checkEat();
        if (!checkHurtAndDead(_next))
            finishMove();
    });
}

void Prince::arrive()
{
    fire(_moveEffectEnd);
    checkEat();
    if (isMirrored())
        shadowAni->land(_moveDir);
    // What was eaten may have killed the hero, or made a boss take hold of it.
    if (checkHurtAndDead(_next) || !_isMoving)
        return;

    Ice* ice = board().getIceOnMap(_next);
    if (!ice)
        return ani->land(_moveDir, [this] { finishMove(); });
    ice->onStepped();
    // doMove() counts from _curPos, so the slide needs the cell committed first.
    commitCell();
    // Ice drops the queued request and repeats the step's own direction, cell after cell, until
    // doMove() starts no step or the hero arrives off the ice.
    _hasMoveToBeDone = false;
    _nextMoveDir = _moveDir;
    audio().play("hero/slide");
    doMove();
}

void Prince::finishMove()
{
    commitCell();
    // Without a queued request, a direction still held repeats _nextMoveDir.
    if (_takesInput && (std::exchange(_hasMoveToBeDone, false) || controls.isDirectionHeld()))
        doMove();
}

void Prince::commitCell()
{
    _curPos = _next;
    _isMoving = false;
    ani->spr().sortingOrder = shadowAni->spr().sortingOrder = rowOrder(HERO_ORDER, _curPos.y);
    myShadowRdr->sortingOrder = shadowShadowRdr->sortingOrder = rowOrder(GROUND_SHADOW_ORDER, _curPos.y);
    if (_trail)
        _trail->settings.sortingOrder = myShadowRdr->sortingOrder;
}

void Prince::unableMove(Cell refused)
{
    game().boss->unableMove(refused);
    // Tested after the boss has been told, since its answer may cost the hero's life.
    if (_ignoreHorizonal || _life <= 0)
        return;
    audio().play("hero/bump");
    if (isMirrored())
        shadowAni->bump(_nextMoveDir);
    ani->bump(_nextMoveDir, [this] { finishMove(); });
}

void Prince::checkEat()
{
    if (_life > 0)
        game().checkEat(_next);
    // Life is tested again, because what lay on the first cell may have killed the hero.
    if (_life > 0 && isMirrored())
        game().checkEat(mirrored(_next));
}

/// Ends whatever moves the hero, wherever that leaves it.
void Prince::stopMoving()
{
    _curTweener.kill();
    _windTweener.kill();
    _isMoving = _hasMoveToBeDone = false;
    fire(_moveEffectEnd);
}

void Prince::placeOn(Cell cell)
{
    // First, or a tween still running would pull the hero off the cell again. The scale and the
    // shadow below undo what a death changed.
    stopMoving();
    _shadowTweener.kill();
    _next = cell;
    commitCell();
    tf->position = cellPosition(cell);
    tf->scale = {1, 1};
    shadowTf->position = cellPosition(mirrored(cell));
    myShadowRdr->object().show();
}
