/*
 * Looks up and changes what lies on the board's cells. Lookups by position go through
 * getGridData(), which gives null off the board and for a hole, so the other methods need no
 * bounds checks of their own. sortedMapData holds the whole grid by column and row, while
 * sortedMapList holds just the open cells, from which the spawn searches choose.
 */
#include "board/MapGenerator.h"
#include "board/hazards/Ice.h"

#include <algorithm>

namespace {

int stepsBetween(Cell a, Cell b)
{
    return std::abs(a.x - b.x) + std::abs(a.y - b.y);
}

} // namespace

GridData* MapGenerator::getGridData(Cell pos) const
{
    if (pos.x < 0 || pos.x >= std::ssize(sortedMapData))
        return nullptr;
    const auto& column = sortedMapData[std::size_t(pos.x)];
    return pos.y < 0 || pos.y >= std::ssize(column) ? nullptr : column[std::size_t(pos.y)];
}

bool MapGenerator::checkMovable(Cell pos) const
{
    const GridData* cell = getGridData(pos);
    return cell && !cell->coin;
}

Object* MapGenerator::putSthOnMap(Object* sth, Cell lct)
{
    GridData* cell = getGridData(lct);
    return cell ? cell->coin = sth : nullptr;
}

Object* MapGenerator::getSthOnMap(Cell lct) const
{
    const GridData* cell = getGridData(lct);
    return cell ? cell->coin : nullptr;
}

void MapGenerator::clearSthOnMap(const Object* sth, Cell lct)
{
    // A newer occupant stays: an object that leaves late can't clear a cell that was taken over
    // since.
    if (getSthOnMap(lct) == sth)
        putSthOnMap(nullptr, lct);
}

void MapGenerator::releaseVanishedOccupants()
{
    for (GridData& cell : _cells)
        if (cell.coin && !cell.coin->isShown())
            cell.coin = nullptr;
}

Ice* MapGenerator::putIceOnMap(Ice* sth, Cell lct)
{
    GridData* cell = getGridData(lct);
    if (!cell)
        return nullptr;
    // Putting the same ice down again must not clear it.
    if (cell->ice && cell->ice != sth)
        cell->ice->clear();
    return cell->ice = sth;
}

Ice* MapGenerator::getIceOnMap(Cell lct) const
{
    const GridData* cell = getGridData(lct);
    return cell ? cell->ice : nullptr;
}

void MapGenerator::clearIceOnMap(const Ice* sth, Cell lct)
{
    if (GridData* cell = getGridData(lct); cell && cell->ice == sth)
        cell->ice = nullptr;
}

void MapGenerator::setSortedMaplist(bool isRestrict)
{
    constexpr float CLOSED_ALPHA = 0.2f;
    sortedMapList.clear();
    for (const auto& column : sortedMapData) {
        for (GridData* cell : column) {
            if (!cell)
                continue;
            if (isRestrict && !checkRestrict(cell->location.x, cell->location.y)) {
                // Computed from initColor, so repeated calls don't fade the tile further. The cell
                // leaves the list but stays in the grid, so checkMovable() is unaffected.
                cell->tile->color.a = cell->initColor.a * CLOSED_ALPHA;
                continue;
            }
            cell->tile->color = cell->initColor;
            sortedMapList.push_back(cell);
        }
    }
}

std::optional<Cell> MapGenerator::farthestFreeCell(Cell from, const std::function<bool(Cell)>& allowed) const
{
    std::optional<Cell> choice;
    // A cell must be at least 3 steps away: from (2, 2), the cell (4, 2) is too near and (4, 3)
    // will do.
    int best = 2;
    // The random start varies the choice among equally far cells, since the first one met wins. An
    // empty result means that no cell qualified.
    const auto start = std::size_t(rng().index(sortedMapList));
    for (std::size_t i = 0; i < sortedMapList.size(); ++i) {
        const GridData& cell = *sortedMapList[(start + i) % sortedMapList.size()];
        const int steps = stepsBetween(cell.location, from);
        if (steps > best && !cell.coin && (!allowed || allowed(cell.location))) {
            best = steps;
            choice = cell.location;
        }
    }
    return choice;
}

Cell MapGenerator::nearestSpawnCell(Cell wanted) const
{
    const auto steps = [wanted](const GridData* cell) { return stepsBetween(cell->location, wanted); };
    // Occupied cells count too. Of equally near cells the first in the list is taken.
    return sortedMapList.empty() ? wanted : std::ranges::min(sortedMapList, {}, steps)->location;
}
