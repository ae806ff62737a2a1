/*
 * Sends in one block of ice each time the gap runs out, to a random cell that is not a corner.
 * Stars change the gap until the kind's end.
 */
#include "board/GameController.h"
#include "board/hazards/Ice.h"
#include "board/hazards/MapItemController.h"

namespace {

/// Never a corner, where the hero could not slide on.
Cell drawDestination(Cell max)
{
    // One axis loses both its ends. With max {4, 6} the cell has x 0 to 4 and y 1 to 5, or x 1 to
    // 3 and y 0 to 6.
    const Cell margin = rng().coinToss() ? Cell{0, 1} : Cell{1, 0};
    const int x = rng().range(margin.x, max.x + 1 - margin.x);
    return {x, rng().range(margin.y, max.y + 1 - margin.y)};
}

} // namespace

const MapItemController::Handlers MapItemController::ICE{
    &MapItemController::iceUpdate, &MapItemController::onEatStarIce, &MapItemController::checkInitIce};

void MapItemController::initIce(const MapItemData& data)
{
    _iceData = &data;
    _curIceGap = data.timeRange.x;
    wire(data, ICE);
}

void MapItemController::checkInitIce(int starCount)
{
    // The first block comes a full gap after joining.
    if (join(*_iceData, ICE, starCount))
        _iceGapCount = _curIceGap;
}

void MapItemController::onEatStarIce(int starCount)
{
    if (!endIfDue(*_iceData, ICE, starCount))
        _curIceGap = ramp(*_iceData, _iceData->timeRange, starCount, _iceData->maxNum);
}

void MapItemController::iceUpdate()
{
    _iceGapCount -= deltaTime();
    if (_iceGapCount >= 0)
        return;
    _iceGapCount = _curIceGap;
    Ice& ice = _ices.takeFirst([]() -> Ice& { return addIce(*game().itemRoot); });
    ice.show(_iceData->windSpeed, drawDestination(_mapData->max));
}
