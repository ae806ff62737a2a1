/*
 * Runs one egg from its fall to the end of its turkey. Callbacks of animations and tweens lead
 * through drop(), fall() and land(); then onUpdate() counts `_life` down to hatch(), and tweens
 * again carry the turkey along its path and off the board. `_hasDroped` with `_life` at 0 or more
 * means an egg that can be kicked, and with `_life` below 0 a turkey that hurts. kill() ends any
 * stage and hides the object, and drop() resets what an earlier use left behind.
 */
#include "bosses/snowman/SnowBall.h"

#include "bosses/snowman/Missiles.h"
#include "framework/ColorUtil.h"
#include "hero/Prince.h"
#include "services/AudioController.h"

namespace {

constexpr int TURKEY_ORDER = 924;
constexpr float APPEAR_Y = 275;
constexpr float FALL_TIME = 0.5f;
constexpr float REACH = 15;
constexpr float KICK_OFF_TIME = 0.08f;
constexpr float BURST_FADE_TIME = 0.3f;
constexpr float LEAVE_FADE_TIME = 0.2f;

constexpr Cell LEFT{-1, 0}, RIGHT{1, 0}, DOWN{0, -1}, UP{0, 1};
constexpr std::array choice{LEFT, RIGHT, DOWN, UP};

bool isOnBoard(Cell cell)
{
    const Cell max = board().curMapData->max;
    return cell.x >= 0 && cell.x <= max.x && cell.y >= 0 && cell.y <= max.y;
}

// Tries the directions in turn from a random one, so `from` needs at least one neighbour on the
// board. Stepping straight back is allowed.
Cell randomStep(Cell from)
{
    auto index = std::size_t(rng().index(choice));
    while (!isOnBoard(from + choice[index]))
        index = (index + 1) % choice.size();
    return choice[index];
}

} // namespace

void SnowBall::awake()
{
    tf = &object();
    ballShowSpr = frames("bosses/snowman/egg-show");
    ballSpr = frames("bosses/snowman/egg");
    numberSprs = frames("bosses/snowman/digit");
    chickAudio = clip("audio/snowman/turkey");
    dropAudio = clip("audio/snowman/egg-drop");
    dropOutAudio = clip("audio/snowman/egg-out");

    turkeyAni = &addAnimation(*tf, "bosses/snowman/turkey");
    turkeyAni->frameRate = 10;
    ani = &addAnimation(*tf, "bosses/snowman/egg-show");
    number = &addSprite(*tf, "bosses/snowman/digit");
    crossTf = &addSprite(*tf->parent(), "bosses/snowman/egg-mark");
    dropEffect = &addParticles(*tf, snowman::debris("bosses/snowman/clod", 6), {0, -12});
    explodeEffect = &addParticles(*tf, snowman::debris("bosses/snowman/shell-chip", 10));
}

void SnowBall::drop(Cell endPos, float ballLife, int gridCount, float speed)
{
    _desPos = endPos;
    _speed = speed;
    _gridCount = gridCount;
    _exploded = _hasDroped = false;

    tf->show();
    tf->position = {cellPosition(endPos).x, APPEAR_Y};
    sortIntoRow(endPos.y);
    number->object().hide();
    turkeyAni->object().hide();
    // An earlier turkey may have been mirrored by its walk and faded to nothing, so scale, frame
    // and colour are all put back.
    turkeyAni->object().scale = {1, 1};
    turkeyAni->setCurFrameIdx(0);
    turkeyAni->spr().color = WHITE;
    crossTf->object().show();
    crossTf->object().position = cellPosition(endPos);
    crossTf->sortingOrder = rowOrder(snowman::MARK_ORDER, endPos.y);

    ani->object().show();
    ani->frameRate = 12;
    // The countdown's length is handed on through the callbacks, and `_life` is set only on
    // landing.
    ani->play(ballShowSpr, 1, [this, ballLife] { fall(ballLife); });
}

// The three parts take orders in a row: turkey, then shell over it, then number on top.
void SnowBall::sortIntoRow(int row)
{
    int order = rowOrder(TURKEY_ORDER, row);
    for (SpriteRenderer* part : {&turkeyAni->spr(), &ani->spr(), number})
        part->sortingOrder = order++;
}

void SnowBall::fall(float ballLife)
{
    ani->frameRate = 8;
    ani->play(ballSpr, ENDLESS);
    turkeyAni->object().show(); // its beak and tail stick out of the shell
    turkeyTweener = tween::moveLocalY(*tf, cellPosition(_desPos).y, FALL_TIME).ease(Ease::InQuad);
    turkeyTweener.onComplete([this, ballLife] { land(ballLife); });
}

void SnowBall::land(float ballLife)
{
    // Must be at least 0 and below DIGITS, as showDigit() uses its whole part as an index: 3.7
    // shows 3, and the last second shows 0.
    _life = ballLife;
    _hasDroped = true;
    number->object().show();
    showDigit();
    crossTf->object().hide();
    dropEffect->play();
    audio().play(dropAudio);
    // The landing hurts just once; onUpdate() does not check for hits again until the egg has
    // hatched.
    hero().checkHitDis(tf->worldPosition(), REACH);
}

void SnowBall::onUpdate()
{
    if (!_hasDroped)
        return;
    if (_life < 0) {
        hero().checkHitDis(tf->worldPosition(), REACH);
        return;
    }
    _life -= deltaTime();
    if (_life >= 0)
        showDigit();
    else
        hatch();
}

void SnowBall::onPrinceMoveComplete(Cell loc)
{
    // The hero's step gives the direction: from {1, 2} on to an egg at {2, 2} the kick is {1, 0},
    // and the egg goes to {3, 2}. This needs curPos() to be still the cell the hero comes from.
    const Cell kick = loc - hero().curPos();
    if (!_hasDroped || _life < 0 || loc != _desPos || kick == Cell{0})
        return;
    turkeyTweener.kill();
    _desPos += kick;
    sortIntoRow(_desPos.y);
    if (!isOnBoard(_desPos))
        return kickOffBoard();
    tf->position = cellPosition(_desPos);
    dropEffect->play();
    audio().play("snowman/egg-kick");
}

void SnowBall::kickOffBoard()
{
    // These two stop the countdown, hits and further kicks at once. `_exploded` stays false until
    // kill(), so the round waits for the egg to burst.
    _life = -1;
    _hasDroped = false;
    audio().play(dropOutAudio);
    turkeyTweener = tween::moveLocal(*tf, cellPosition(_desPos), KICK_OFF_TIME).ease(Ease::OutQuad).onComplete([this] {
        breakShell();
        fadeOut(BURST_FADE_TIME);
    });
}

void SnowBall::breakShell()
{
    number->object().hide();
    ani->object().hide();
    explodeEffect->play();
}

void SnowBall::hatch()
{
    // Kept because planPath() moves `_desPos` to the path's end.
    const Cell nest = _desPos;
    // From here the egg no longer holds up the end of the round, though its turkey still walks.
    _exploded = true;
    breakShell();
    turkeyAni->play(ENDLESS);
    audio().play(chickAudio);
    planPath();
    _turkeyIdx = 0;
    walkFrom(nest);
}

// The first step is fixed: left, or down in column 0, or up from {0, 0}. The path has at least
// that one cell, even for a `_gridCount` of 0; with 3, two random steps follow.
void SnowBall::planPath()
{
    _delta = _desPos.x != 0 ? LEFT : _desPos.y != 0 ? DOWN : UP;
    _pathLocs.assign(1, _desPos += _delta);
    while (std::ssize(_pathLocs) < _gridCount) {
        _delta = randomStep(_desPos);
        _pathLocs.push_back(_desPos += _delta);
    }
}

void SnowBall::walkFrom(Cell from)
{
    const Cell to = _pathLocs[_turkeyIdx];
    // Steps up and down count as facing right.
    turkeyAni->object().scale.x = to.x < from.x ? -1 : 1;
    sortIntoRow(to.y);
    turkeyTweener = snowman::travel(*tf, cellPosition(to), _speed).onComplete([this] { turkeyWalkComplete(); });
}

void SnowBall::turkeyWalkComplete()
{
    // With three cells the index reaches 1 and 2, each starting another walk, and at 3 the turkey
    // leaves straight ahead along the last step.
    if (++_turkeyIdx < _pathLocs.size())
        return walkFrom(_pathLocs[_turkeyIdx - 1]);
    turkeyTweener = snowman::travel(*tf, snowman::beyondEdge(tf->position, _delta), _speed);
    turkeyTweener.onComplete([this] { fadeOut(LEAVE_FADE_TIME); });
}

void SnowBall::fadeOut(float time)
{
    turkeyTweener = ColorUtil::doFade(turkeyAni->spr(), 0.0f, time).onComplete([this] { kill(); });
}

void SnowBall::kill()
{
    _exploded = true;
    _life = -1;
    _hasDroped = false;
    ani->stop();
    turkeyAni->stop();
    turkeyTweener.kill();
    // The mark is the egg's sibling, so hiding `tf` would leave it on the board.
    crossTf->object().hide();
    tf->hide();
}
