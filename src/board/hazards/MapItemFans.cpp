/*
 * Keeps the fans above the board's columns. fanLocs lists the places and fanIdxs the numbers of
 * those taken, which each fan also carries as locIdx. fanUpdate() drives the living fans and tests
 * their gusts against the walls. A death frees the place and calls generateFan(), so fans are
 * replaced only when one dies.
 */
#include "board/GameController.h"
#include "board/hazards/Fan.h"
#include "board/hazards/MapItemController.h"
#include "board/hazards/PlaceProbe.h"
#include "board/hazards/Wall.h"

#include <algorithm>

const MapItemController::Handlers MapItemController::FANS{
    &MapItemController::fanUpdate, &MapItemController::onEatStarFan, &MapItemController::checkInitFan};

void MapItemController::initFans(const MapItemData& data)
{
    _fanData = &data;
    fanIdxs.clear();
    fanLocs.clear();
    const MapData& level = *_mapData;
    if (level.restrictBeforeBoss)
        addFanColumns(level.minLoc.x, level.maxLoc.x, level.max.y);
    else
        addFanColumns(0, level.max.x, level.max.y);
    // A fan from the start waits for the game to begin; onGameStart() passes 1 to generateFan().
    if (wire(data, FANS))
        _onMoveStartHandler.add(&MapItemController::generateFan);
}

void MapItemController::addFanColumns(int first, int last, int topRow)
{
    for (int x = first; x <= last; ++x) {
        // Half a cell above the centre of the top row.
        const Vec2 column = cellPosition({x, topRow}) + Vec2{0, Setting::gridSize / 2};
        if (std::ranges::find(fanLocs, column) == fanLocs.end()) // two fans must never share a column
            fanLocs.push_back(column);
    }
}

void MapItemController::checkInitFan(int starCount)
{
    if (!join(*_fanData, FANS, starCount))
        return;
    _fanlRate.build(_fanData->numRate.x, _fanData->maxNum);
    generateFan(1);
}

void MapItemController::onEatStarFan(int starCount)
{
    rampCountLaw(*_fanData, _fanlRate, starCount);
}

void MapItemController::fanUpdate()
{
    for (Fan& fan : _fans) {
        // Also skips fans that are fading out or resting in the pool.
        if (fan.life <= 0)
            continue;
        fan.onUpdate();
        _walls.forEachActive([&](Wall& wall) { fan.checkHitWall(wall.object().worldPosition()); });
    }
}

void MapItemController::generateFan(int fanNum)
{
    const int wanted = fanNum == DRAWN_COUNT ? _fanlRate.draw() : fanNum;
    // The number is a total: with two standing and three wanted one comes, and with three standing
    // and two wanted none.
    while (std::ssize(fanIdxs) < wanted) {
        const auto place = takeFreePlace(int(fanLocs.size()), fanIdxs);
        if (!place)
            break;
        Fan& fan = getFanData();
        fan._mapItemData = _fanData;
        fan.life = rng().range(_fanData->timeRange);
        fan.locIdx = *place;
        fan.object().position = fanLocs[std::size_t(*place)];
        fan.init([this](Fan& dead) { onFanDead(dead); });
    }
}

Fan& MapItemController::getFanData()
{
    return _fans.takeLast([]() -> Fan& { return addFan(*game().itemRoot); });
}

void MapItemController::onFanDead(Fan& fan)
{
    // The place must be freed first, or the dead fan would still count towards the total and block
    // its column.
    std::erase(fanIdxs, fan.locIdx);
    generateFan(DRAWN_COUNT);
}

/// New fans come at the new edge. Those that stand stay where they are until they die.
void MapItemController::reduceFans(Cell max)
{
    // A new top row changes the position of every column, so the search for duplicates would not
    // recognise the old entries.
    fanLocs.clear();
    addFanColumns(0, max.x, max.y);
}
