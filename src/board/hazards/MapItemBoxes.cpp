/*
 * Drops crates in volleys. Once the kind runs, boxUpdate() counts down to a drop, and
 * generateBox() draws how many fall and gives each a different cell. Eaten stars change both the
 * number and the gap through onEatStarBox().
 */
#include "board/GameController.h"
#include "board/MapGenerator.h"
#include "board/hazards/Box.h"
#include "board/hazards/MapItemController.h"
#include "board/hazards/PlaceProbe.h"

const MapItemController::Handlers MapItemController::BOXES{
    &MapItemController::boxUpdate, &MapItemController::onEatStarBox, &MapItemController::checkInitBox};

void MapItemController::initBoxes(const MapItemData& data)
{
    _boxData = &data;
    _curBoxGap = _boxGap = data.timeRange.x;
    wire(data, BOXES);
}

void MapItemController::checkInitBox(int starCount)
{
    // The ramp first runs at the next star, so the law must be built here for the drops before it.
    if (join(*_boxData, BOXES, starCount))
        _boxRate.build(_boxData->numRate.x, _boxData->maxNum);
}

void MapItemController::onEatStarBox(int starCount)
{
    rampCountLaw(*_boxData, _boxRate, starCount);
    _boxGap = ramp(*_boxData, _boxData->timeRange, starCount, _mapData->maxStar);
}

void MapItemController::boxUpdate()
{
    _curBoxGap -= deltaTime();
    if (_curBoxGap >= 0)
        return;
    generateBox();
    _curBoxGap = _boxGap;
}

void MapItemController::generateBox()
{
    const auto& cells = board().sortedMapList;
    boxIdxs.clear();
    for (int left = _boxRate.draw(); left > 0; --left) {
        const auto place = takeFreePlace(int(cells.size()), boxIdxs);
        if (!place)
            break;
        Box& box = getBoxData();
        // takeFreePlace() has already added this place, so only the first box sees size 1. Pooled
        // boxes keep their old flag, hence it is set each time.
        box.isHeard = boxIdxs.size() == 1;
        box.show(cells[std::size_t(*place)]->location);
    }
}

Box& MapItemController::getBoxData()
{
    return _boxs.takeLast([]() -> Box& { return addBox(*game().itemRoot); });
}
