/*
 * Drops spits on the hero's cell, which burst into smaller drops that race along its row and
 * column. dropAttack spaces the spits, and each Drop then goes its own way through tween callbacks
 * and its own routine: grow, fall, land, burst, fly to the edges, burst again or fade. Meanwhile
 * dropUpdate, run each frame as updateHandler, tests the drops against the hero and ends the
 * round. Drops are pooled, so hiding one must leave it ready for its next use.
 */
#include "board/MapGenerator.h"
#include "bosses/flower/Flowey.h"
#include "engine/motion/Animator.h"
#include "engine/render/ParticleSystem.h"
#include "framework/ColorUtil.h"
#include "hero/Prince.h"
#include "services/AudioController.h"

#include <algorithm>

namespace {

// A spit can burst twice: it gives 2 halves, and these up to 4 quarters, which fade on arrival.
constexpr int SPIT_LIFE = 2;
constexpr Vec2 LIPS{-2, -35};
constexpr float GROWTH_TIME = 0.5f;
constexpr float FALL_SPEED_FACTOR = 3;
constexpr float SPLIT_OFFSET = 17.5f;
constexpr float FADE_TIME = 0.2f;
constexpr float DROP_REACH = 15;

Frames flyingFrames(bool alongRow)
{
    return frames(alongRow ? "bosses/flower/drop-row" : "bosses/flower/drop-column");
}

bool hitsHero(const Flowey::Drop& d)
{
    return hero().checkHitDis(d.object().worldPosition(), DROP_REACH, 1, HurtType::FLOWEY_DROP);
}

Tween flyToTarget(Flowey::Drop& d, float speed)
{
    // Kept in the drop so that hiding it can kill the flight, and returned so that callers can add
    // their callbacks.
    return d.tweener = tween::moveLocal(d.object(), cellPosition(d.loc), speed).speedBased().ease(Ease::Linear);
}

void fadeAway(Flowey::Drop& d)
{
    d.tweener = ColorUtil::doFade(d.sprAni->spr(), 0.0f, FADE_TIME).onComplete([&d] { d.object().hide(); });
}

ParticleSettings splash()
{
    return {.sprites = frames("bosses/flower/droplet"),
            .burst = 10,
            .lifetime = {0.3f, 0.45f},
            .speed = {60, 100},
            .gravity = {0, -260}};
}

} // namespace

void Flowey::Drop::awake()
{
    sprAni = &object().add<SpriteAnimation>();
    sprAni->frameRate = 12;
    sprAni->spr().sortingLayer = SortingLayer::Effect;
    lane = &addCellMarks(*object().parent(), "bosses/flower/drop-lane");
}

/// It may be cut short while it grows, flashes or fades, and its next use must not show that.
void Flowey::Drop::onDisable()
{
    // A tween left running would call its onComplete on a drop that may be in use again.
    tweener.kill();
    lane->clear();
    sprAni->stop();
    sprAni->spr().material = nullptr;
    sprAni->spr().color = WHITE;
    // split sets no scale, so a spit hidden while it grew would otherwise come back as a shrunken
    // twin.
    object().scale = {1, 1};
}

/// dropUpdate ends the round, when the last splash is gone.
Routine Flowey::dropAttack()
{
    for (_attackCount = _curAttackData->countI; _attackCount > 0;) {
        --_attackCount;
        drop();
        if (_attackCount > 0)
            co_await seconds(_curAttackData->gapTimeF);
    }
}

Flowey::Drop& Flowey::getDrop()
{
    return _dropList.takeLast([this]() -> Drop& { return root->addChild("Drop").add<Drop>(); });
}

void Flowey::drop()
{
    animator->play("blow");
    audio().play("flower/spit");
    // The stopped face holds the single frame set here, until fall sets the next one and land
    // starts the idle animation.
    normalAni->stop();
    normalAni->spr().sprite = normalFaceSpr.at("blow")[0];

    Drop& d = getDrop();
    d.life = SPIT_LIFE;
    d.loc = hero().curPos();
    // splitInit flips this again before the burst, so the first spit, set to true here, bursts
    // along its column first, and the next one along its row.
    d.isHorizal = dropIsHorizal = !dropIsHorizal;
    d.object().setWorldPosition(tf->worldPosition() + LIPS);
    dropShadow->position = cellPosition(d.loc);
    dropShadow->show();
    updateHandler = [this] { dropUpdate(); };

    d.sprAni->spr().sprite = sprite("bosses/flower/drop-show");
    d.object().scale = {0, 0};
    d.tweener = tween::scale(d.object(), {1, 1}, GROWTH_TIME).onComplete([this, &d] { fall(d); });
}

void Flowey::fall(Drop& d)
{
    normalAni->spr().sprite = normalFaceSpr.at("blow")[1];
    d.sprAni->spr().sprite = sprite("bosses/flower/drop-fall");
    flyToTarget(d, FALL_SPEED_FACTOR * _curAttackData->timeF).onComplete([this, &d] { land(d); });
}

void Flowey::land(Drop& d)
{
    dropShadow->hide();
    play("idle");
    audio().play("flower/splash");
    if (hitsHero(d))
        dropHit(d);
    else
        d.sprAni->play(flyingFrames(true), 1, [this, &d] { d.startRoutine(splitInit(&d)); });
}

/// A drop that has arrived wobbles and bursts across the way it came, or else fades.
Routine Flowey::splitInit(Drop* d)
{
    d->isHorizal = !d->isHorizal;
    if (d->life == 0) {
        fadeAway(*d);
        co_return;
    }
    // From here on life is below SPIT_LIFE, so dropUpdate lets this drop hurt the hero even while
    // it wobbles.
    --d->life;
    markLane(*d, true);
    d->sprAni->play(1);
    while (d->sprAni->isPlaying())
        co_await nextFrame();

    d->sprAni->spr().material = whiteMat;
    d->sprAni->play(frames(d->isHorizal ? "bosses/flower/drop-split-row" : "bosses/flower/drop-split-column"), 1);
    while (d->sprAni->isPlaying())
        co_await nextFrame();
    d->sprAni->spr().material = nullptr;
    split(*d);
}

void Flowey::split(Drop& d)
{
    Drop& twin = getDrop();
    twin.isHorizal = d.isHorizal;
    twin.life = d.life;
    twin.loc = d.loc;
    twin.object().position = d.object().position;
    // flyToEdge may fade the drop without marking anew, and the burst's marks would then stay up.
    d.lane->clear();
    flyToEdge(twin, -1);
    flyToEdge(d, 1);
}

/// `side` is -1 for the left or bottom edge, and 1 for the right or top one.
void Flowey::flyToEdge(Drop& d, int side)
{
    const int axis = d.isHorizal ? 0 : 1;
    const int edge = side < 0 ? 0 : Cell{maxX, maxY}[axis];
    d.object().position[axis] += float(side) * SPLIT_OFFSET;
    // The exchange stores the new goal and compares the old one with it. A drop that is already in
    // the edge cell, say x 0 with side -1, has nowhere to fly and fades, whatever life it has
    // left.
    if (std::exchange(d.loc[axis], edge) == edge)
        return d.sprAni->play(flyingFrames(d.isHorizal), 1, [&d] { fadeAway(d); });
    d.sprAni->play(flyingFrames(d.isHorizal), ENDLESS);
    markLane(d, false);
    flyToTarget(d, _curAttackData->timeF).onUpdate([this, &d] { markLane(d, false); }).onComplete([this, &d] {
        d.lane->clear();
        d.startRoutine(splitInit(&d));
    });
}

void Flowey::markLane(Drop& d, bool isBursting) const
{
    d.lane->clear();
    const int axis = d.isHorizal ? 0 : 1;
    const float at = d.object().position[axis] / Setting::gridSize;
    const float way = float(d.loc[axis]) < at ? -1.0f : 1.0f;
    const float reach = DROP_REACH / Setting::gridSize;
    for (int i = 0; i <= Cell{maxX, maxY}[axis]; ++i) {
        Cell cell = d.loc;
        cell[axis] = i;
        // Ahead means not yet passed by DROP_REACH or more, and not beyond the goal. Bound for
        // index 0 from 2.0, way is -1, and 2, 1 and 0 pass both tests.
        const bool isAhead = (float(i) - at) * way > -reach && float(i - d.loc[axis]) * way <= 0;
        if (isBursting ? i != d.loc[axis] : isAhead)
            d.lane->mark(cell);
    }
}

void Flowey::dropUpdate()
{
    // A spit that grows or falls still has its full life and is skipped, as land makes its one
    // check. The loop is left right after a hit, since dropHit hides a member of the list being
    // walked.
    for (Drop& d : _dropList)
        if (d.object().isActive() && d.life < SPIT_LIFE && hitsHero(d))
            return dropHit(d);
    // Spits still to come keep the round open while no drop is active. The handler is emptied
    // first, so that one set during onRoundEnd would survive.
    if (_attackCount == 0 && _dropList.activeCount() == 0) {
        updateHandler = {};
        onRoundEnd();
    }
}

void Flowey::dropHit(Drop& d)
{
    // Takes a burst that has finished, and adds one only when all are still playing, so close hits
    // don't cut each other's splash short.
    const auto idle = std::ranges::find(_dropExplodeList, false, &ParticleSystem::isPlaying);
    ParticleSystem& burst =
        idle != _dropExplodeList.end() ? **idle : *_dropExplodeList.emplace_back(&addParticles(*root, splash()));
    burst.object().position = d.object().position;
    burst.play();
    d.object().hide();
}
