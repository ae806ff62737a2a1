/*
 * Sends flowers over the board in waves that spare a few random cells. flowerUpdate() counts down
 * and starts flower(), a coroutine that sprouts the buds one after another, then lets them bloom
 * and wither together. Stars change the gap between waves and the number of spared cells until the
 * kind's end.
 */
#include "board/GameController.h"
#include "board/MapGenerator.h"
#include "board/hazards/Flower.h"
#include "board/hazards/MapItemController.h"
#include "services/AudioController.h"

namespace {

constexpr float SPROUT_GAP = 0.1f;
constexpr float BUD_TIME = 1;
constexpr float BLOOM_TIME = 1;

} // namespace

const MapItemController::Handlers MapItemController::FLOWERS{
    &MapItemController::flowerUpdate, &MapItemController::onEatStarFlower, &MapItemController::checkInitFlower};

void MapItemController::initFlowers(const MapItemData& data)
{
    _flowerData = &data;
    _curFlowerGap = data.timeRange.x;
    wire(data, FLOWERS);
}

void MapItemController::checkInitFlower(int starCount)
{
    if (!join(*_flowerData, FLOWERS, starCount))
        return;
    // The wave draws its cells from this value, and the ramp will not set it before the next star.
    _curFlowerSlot = _flowerData->windGapRange.x;
    _flowerGapCount = _curFlowerGap;
    startRoutine(flower());
}

void MapItemController::onEatStarFlower(int starCount)
{
    const MapItemData& data = *_flowerData;
    // Only new waves stop; one already under way runs to its end.
    if (endIfDue(data, FLOWERS, starCount))
        return;
    // For flowers maxNum is the ramp's divisor, not a limit on their number.
    _curFlowerSlot = ramp(data, data.windGapRange, starCount, data.maxNum);
    _curFlowerGap = ramp(data, data.timeRange, starCount, data.maxNum);
}

void MapItemController::flowerUpdate()
{
    _flowerGapCount -= deltaTime();
    if (_flowerGapCount >= 0)
        return;
    _flowerGapCount = _curFlowerGap;
    startRoutine(flower());
}

std::vector<Cell> MapItemController::drawFlowerCells() const
{
    std::vector<Cell> cells;
    for (const GridData* cell : board().sortedMapList)
        cells.push_back(cell->location);
    // The fraction is dropped, so 3.7 spares three cells. A value at or above the number of cells
    // leaves no flowers.
    for (int safe = int(_curFlowerSlot); safe > 0 && !cells.empty(); --safe)
        cells.erase(cells.begin() + rng().index(cells));
    return cells;
}

Routine MapItemController::flower()
{
    int sprouted = 0;
    for (const Cell cell : drawFlowerCells()) {
        if (!board().getGridData(cell)) // it has crumbled meanwhile
            continue;
        // Pieces are reused from the front, and the pool grows only when a wave needs more than it
        // holds.
        if (sprouted == flowers.size())
            flowers.add(addFlower(*game().itemRoot));
        flowers[sprouted].sprout(cell);
        // The first two buds come together. Five flowers wait four times, 0.4 seconds in all, so
        // the last bud still warns for 1.1 seconds.
        if (++sprouted > 1)
            co_await seconds(SPROUT_GAP);
    }
    if (sprouted == 0)
        co_return;

    co_await seconds(BUD_TIME);
    audio().play("board/flower");
    // Flowers that the shrinking board has hidden meanwhile are left out.
    flowers.forEachActive([](Flower& each) { each.bloom(); });
    co_await seconds(BLOOM_TIME);
    flowers.forEachActive([this](Flower& each) { each.wither([this, &each] { flowerEnd(each.object()); }); });
}

void MapItemController::flowerEnd(Object& obj)
{
    obj.hide();
}
