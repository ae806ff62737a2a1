/*
 * Takes the top row and the right column off the endless level's board whenever the star count
 * hits a threshold. onEatStar() makes the rim tremble, and then crumble() plays for each tile. The
 * tile in the bottom row goes on to reduceData(), which drops the rim from the lookup, tells the
 * other controllers and zooms the board. `max` stays as it was, so every step finds its rim from
 * `idx`.
 */
#include "board/GameController.h"
#include "board/MapGenerator.h"
#include "board/backgrounds/EndLessBg.h"
#include "board/hazards/MapItemController.h"
#include "framework/SpriteAnimation.h"
#include "hero/BonusController.h"
#include "hero/BulletGenerator.h"
#include "hero/Prince.h"
#include "hero/StarGenerator.h"
#include "services/AudioController.h"

#include <algorithm>

namespace {

constexpr float TREMBLE_TIME = 2;
constexpr Color DOOMED = rgb(0xffab94);
constexpr float TINT_TIME = 0.25f;
constexpr int CORBEL_FALLS_FRAME = 2;
constexpr float ZOOM_STEP = 0.1f;
constexpr float ZOOM_TIME = 0.5f;

/// The top row and the right column of the square of cells 0 to `n`.
std::vector<Cell> rimOf(int n)
{
    std::vector<Cell> rim;
    for (int x = 0; x <= n; ++x)
        rim.emplace_back(x, n);
    // Stops short of n, as the row already holds the shared corner. For n = 2 that makes five
    // cells.
    for (int y = 0; y < n; ++y)
        rim.emplace_back(n, y);
    return rim;
}

} // namespace

void MapGenerator::onEatStar(int star)
{
    const auto threshold = std::ranges::find(endlessReduceStar, star);
    if (currentMapIdx != Config::infiniteMapIdx || threshold == endlessReduceStar.end())
        return;
    // With `max.x` 4, the first threshold gives 0 and the rim of 4, the second gives 1 and the rim
    // of 3.
    const int idx = int(threshold - endlessReduceStar.begin());
    audio().play("board/crumble-warning");
    const Frames& crash = bgObj->get<EndLessBg>()->crashSprs;
    for (const Cell cell : rimOf(curMapData->max.x - idx)) {
        SpriteRenderer& tile = *getGridData(cell)->tile;
        tile.sprite = crash[0]; // cracked through while it trembles
        tween::color(tile, DOOMED, TINT_TIME);
        tween::shake(tile.object(), TREMBLE_TIME, 10, 10, 30).onComplete([this, cell, idx] { crumble(cell, idx); });
    }
}

void MapGenerator::crumble(Cell cell, int idx)
{
    EndLessBg& tower = *bgObj->get<EndLessBg>();
    auto& ani = getGridData(cell)->tile->object().getOrAdd<SpriteAnimation>();
    // reduceData() must run once per shrink: a second run would find the rim's entries already
    // null and dereference them.
    if (cell.y > 0)
        return ani.play(tower.crashSprs, 1);
    // The one cell in the bottom row reports for them all.
    audio().play("board/crumble");
    ani.play(
        tower.crashSprs, 1, [this, idx] { reduceData(idx); }, CORBEL_FALLS_FRAME,
        [&tower, idx] { tower.onRemoveBottom(idx); });
}

void MapGenerator::reduceData(int idx)
{
    for (const Cell cell : rimOf(curMapData->max.x - idx))
        std::exchange(sortedMapData[std::size_t(cell.x)][std::size_t(cell.y)], nullptr)->tile->object().hide();
    // Comes after the rim has left the lookup and before the controllers are told, so that they
    // find the smaller board.
    setSortedMaplist(false);

    game().star->onReduce();
    game().mapItem->onReduce(idx);
    game().bonus->onReduce();
    bgObj->get<EndLessBg>()->onReduce(idx);
    game().bullet->calMax(idx);

    // Counted from the level's own scale, not the present one: 1 becomes 1.1 at the first shrink
    // and 1.2 at the second.
    const float scale = curMapData->mapScale + float(idx + 1) * ZOOM_STEP;
    tween::moveLocal(object(), centredPosition(curMapData->max - (idx + 1), scale, curMapData->offset), ZOOM_TIME);
    tween::scale(object(), Vec2{scale}, ZOOM_TIME);
    hero().checkReduce(idx);
}
