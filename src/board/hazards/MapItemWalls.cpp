/*
 * Keeps walls between cells of neighbouring rows, where they stop the hero, gusts and bullets.
 * wallLocs lists the possible places and wallIdxs the numbers of those taken, so the two must
 * change together. Each wall runs out by itself in wallUpdate(), which then tops up the rest. The
 * pool answers for bullets and gusts, the list of numbers for the hero's moves.
 */
#include "board/GameController.h"
#include "board/hazards/MapItemController.h"
#include "board/hazards/PlaceProbe.h"
#include "board/hazards/Wall.h"
#include "hero/BulletGenerator.h"
#include "hero/Prince.h"
#include "services/AudioController.h"

#include <algorithm>

namespace {

constexpr float BULLET_REACH = 15;

} // namespace

const MapItemController::Handlers MapItemController::WALLS{
    &MapItemController::wallUpdate, &MapItemController::onEatStarWall, &MapItemController::checkInitWall};

void MapItemController::initWalls(const MapItemData& data)
{
    _wallData = &data;
    wallIdxs.clear();
    setWallPlaces(_mapData->max);
    // Set even while the kind waits for its star; with no wall standing the checks find nothing.
    hero().isWall = true;
    game().bullet->wallCollision = [this](Object& bullet, const auto& handler) { wallCheck(bullet, handler); };
    if (wire(data, WALLS))
        _onMoveStartHandler.add(&MapItemController::generateWall);
}

void MapItemController::setWallPlaces(Cell max)
{
    wallLocs.clear();
    // The top row is left out, having no cell above it. The order fixes a place's number as y + x
    // * max.y, so with max {4, 6} cell {2, 3} is number 15. reduceWalls() relies on this.
    for (int x = 0; x <= max.x; ++x)
        for (int y = 0; y < max.y; ++y)
            wallLocs.emplace_back(x, y);
}

void MapItemController::checkInitWall(int starCount)
{
    if (!join(*_wallData, WALLS, starCount))
        return;
    _wallRate.build(_wallData->numRate.x, _wallData->maxNum);
    generateWall(1);
}

void MapItemController::onEatStarWall(int starCount)
{
    rampCountLaw(*_wallData, _wallRate, starCount);
}

void MapItemController::wallUpdate()
{
    _walls.forEachActive([this](Wall& wall) {
        wall.life -= deltaTime();
        if (wall.life > 0)
            return;
        wall.object().hide();
        // Freed before the draw, so the ended wall does not count towards the new total.
        std::erase(wallIdxs, wall.locIdx);
        generateWall(DRAWN_COUNT);
    });
}

void MapItemController::generateWall(int wallNum)
{
    const int wanted = wallNum == DRAWN_COUNT ? _wallRate.draw() : wallNum;
    // Remembered so that one call sounds once, however many walls it adds.
    const auto standing = wallIdxs.size();
    while (std::ssize(wallIdxs) < wanted) {
        const auto place = takeFreePlace(int(wallLocs.size()), wallIdxs);
        if (!place)
            break;
        Wall& wall = getWallData();
        wall.life = rng().range(_wallData->timeRange);
        wall.locIdx = *place;
        wall.placeAbove(wallLocs[std::size_t(*place)]);
        wall.show();
    }
    if (wallIdxs.size() > standing)
        audio().play("board/wall");
}

Wall& MapItemController::getWallData()
{
    return _walls.takeLast([]() -> Wall& { return addWall(*game().itemRoot); });
}

bool MapItemController::checkMoveble(Cell loc) const
{
    return std::ranges::none_of(wallIdxs, [&](int place) { return wallLocs[std::size_t(place)] == loc; });
}

void MapItemController::wallCheck(Object& bullet, const std::function<void(Object&, bool)>& handler)
{
    const Vec2 at = bullet.worldPosition();
    _walls.forEachActive([&](Wall& wall) {
        // A wall that is still appearing lets bullets pass.
        if (wall.isShowing || distance(wall.object().worldPosition(), at) >= BULLET_REACH)
            return;
        wall.play();
        handler(bullet, true);
    });
}

void MapItemController::reduceWalls(Cell max)
{
    const bool hadWalls = !wallIdxs.empty();
    wallIdxs.clear();
    _walls.forEachActive([&](Wall& wall) {
        // Read from the old list, which must therefore last until the loop is done.
        const Cell place = wallLocs[std::size_t(wall.locIdx)];
        // A wall under the new top row goes too, as there is no longer a cell above it.
        if (place.x > max.x || place.y >= max.y)
            return wall.object().hide();
        // The lower board renumbers the places: when max.y falls from 6 to 5, cell {2, 3} goes
        // from 15 to 13.
        wall.locIdx = wallIdxs.emplace_back(place.y + place.x * max.y);
    });
    setWallPlaces(max);
    // Only an expiring wall calls for new ones, so there must always be one.
    if (hadWalls)
        generateWall(1);
}

void MapItemController::hideWalls()
{
    _walls.hideAll();
    // Without this checkMoveble() would still stop the hero at walls that are hidden.
    wallIdxs.clear();
}
