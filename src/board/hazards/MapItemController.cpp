/*
 * Sets up a level's hazards and moves them between waiting, running and ended by editing the
 * handler chains. init() empties the state of the last level, lets each listed kind wire itself,
 * and then feeds in a count of zero stars. Later counts reach either a kind's join check or its
 * ramp. The boss pause and the board's shrinking cut across the kinds from here.
 */
#include "board/hazards/MapItemController.h"

#include "board/GameController.h"
#include "board/MapGenerator.h"
#include "board/hazards/Box.h"
#include "board/hazards/Fan.h"
#include "board/hazards/Flower.h"
#include "board/hazards/Ice.h"
#include "hero/BulletGenerator.h"
#include "hero/Prince.h"

namespace {

// Asks the board itself, so the board must have dropped its cells before this runs.
template <class Piece>
void clearWhereCellIsGone(const OwnedPool<Piece>& pool)
{
    pool.forEachActive([](Piece& piece) {
        if (!board().getGridData(piece.cell()))
            piece.clear();
    });
}

} // namespace

void MapItemController::init(const MapData& m)
{
    _isPause = false;
    _mapData = &m;
    _curUpdateHandler.clear();
    _curEatHandler.clear();
    _onMoveStartHandler.clear();
    // Null marks a kind that this level lacks; pause() and cancelRestrict() rely on it.
    _wallData = _boxData = _fanData = _flowerData = _iceData = nullptr;
    hero().isWall = false;
    game().bullet->wallCollision = {};

    for (const MapItemData& data : m.mapItemDatas) {
        switch (data.mapItemType) {
        case MapItemType::WALL: initWalls(data); break;
        case MapItemType::BOX: initBoxes(data); break;
        case MapItemType::FAN: initFans(data); break;
        case MapItemType::FLOWER: initFlowers(data); break;
        case MapItemType::ICE: initIce(data); break;
        case MapItemType::NONE: break;
        }
    }
    // Kinds that run from the start get their first gaps and count laws here. Waiting kinds need
    // at least one star, so zero starts none.
    onEat(0);
}

bool MapItemController::wire(const MapItemData& kind, const Handlers& handlers)
{
    const bool startsAtOnce = kind.initStarNum < 1;
    _curEatHandler.add(startsAtOnce ? handlers.ramp : handlers.joinCheck);
    if (startsAtOnce)
        _curUpdateHandler.add(handlers.step);
    return startsAtOnce;
}

bool MapItemController::join(const MapItemData& kind, const Handlers& handlers, int starCount)
{
    if (starCount < kind.initStarNum)
        return false;
    // The running pass works on a copy of the chain, so after joining at star 5 the ramp first
    // runs at star 6.
    _curEatHandler.remove(handlers.joinCheck);
    _curEatHandler.add(handlers.ramp);
    _curUpdateHandler.add(handlers.step);
    return true;
}

bool MapItemController::endIfDue(const MapItemData& kind, const Handlers& handlers, int starCount)
{
    // An endStarNum below 1 means no end. The ramp stays on the eat chain, so this may be asked
    // again after the end.
    const bool isDue = kind.endStarNum >= 1 && starCount >= kind.endStarNum;
    if (isDue)
        _curUpdateHandler.remove(handlers.step);
    return isDue;
}

float MapItemController::ramp(const MapItemData& kind, Vec2 range, int starCount, int divisor) const
{
    // With range {4, 2}, initStarNum 5 and maxStar and divisor both 10, star 10 gives 3 and star
    // 15 gives 2. A divisor of 20 would reach 9/20 of the way at nine stars and then jump to
    // range.y.
    const int stars = starCount - kind.initStarNum;
    return stars < _mapData->maxStar ? blend(range.x, range.y, float(stars) / float(divisor)) : range.y;
}

void MapItemController::rampCountLaw(const MapItemData& kind, CountLaw& law, int starCount) const
{
    law.build(ramp(kind, kind.numRate, starCount, _mapData->maxStar), kind.maxNum);
}

void MapItemController::pause()
{
    _isPause = true;
    hideWalls();
    _curUpdateHandler.clear();
    if (_fanData && game().starCount() >= _fanData->initStarNum)
        _curUpdateHandler.add(FANS.step);
}

void MapItemController::clear()
{
    hideWalls();
    for (Fan& fan : _fans)
        fan.clear();
    for (Ice& ice : _ices)
        ice.clear();
}

void MapItemController::onReduce(int idx)
{
    // Counted from the level's full size, not the last one: max {6, 6} with idx 1 gives {4, 4}.
    const Cell max = _mapData->max - (idx + 1);
    reduceWalls(max);
    reduceFans(max);
    clearWhereCellIsGone(_boxs);
    clearWhereCellIsGone(_ices);
    clearWhereCellIsGone(flowers);
}

void MapItemController::cancelRestrict()
{
    // Added after the open columns, so that the standing fans keep their places.
    if (_fanData)
        addFanColumns(0, _mapData->max.x, _mapData->max.y);
}
