/*
 * Picks a dance by trial: scatterArrows puts the arrows on different cells, canBeDanced turns down
 * a layout that cuts the board apart, and shuffleSteps then sets the order of the steps. After 20
 * failed layouts the last one is kept as it is, so a caller cannot count on a good one.
 */
#include "bosses/console/DanceFloor.h"

#include "board/GameController.h"
#include "board/MapGenerator.h"

#include <algorithm>
#include <span>

namespace {

constexpr int MOST_TRIES = 20; // a very cramped board may have no good dance at all
constexpr Cell WAYS[]{{1, 0}, {-1, 0}, {0, 1}, {0, -1}};

/// Whether every arrow can be walked to, and left again, without treading on another.
bool canBeDanced(std::span<const Cell> arrows)
{
    const auto isArrow = [&](Cell cell) { return std::ranges::count(arrows, cell) > 0; };
    const auto& cells = board().sortedMapList;
    const auto first = std::ranges::find_if_not(cells, isArrow, &GridData::location);
    if (first == cells.end())
        return true; // nothing better can be had
    // The list grows while it is read, hence the index. Arrow cells are reached but not walked on
    // from, so a full count means that each arrow borders on a free cell and that the free cells
    // all hang together.
    std::vector<Cell> reached{(*first)->location};
    for (std::size_t i = 0; i < reached.size(); ++i)
        for (const Cell way : WAYS)
            if (const Cell next = reached[i] + way;
                !isArrow(reached[i]) && board().getGridData(next) && std::ranges::count(reached, next) == 0)
                reached.push_back(next);
    return reached.size() == cells.size();
}

} // namespace

void DanceFloor::lay()
{
    int tries = MOST_TRIES;
    do
        scatterArrows();
    while (!canBeDanced(_stepLocations) && --tries > 0);
    shuffleSteps();
}

void DanceFloor::scatterArrows()
{
    const auto& cells = board().sortedMapList;
    const int count = int(cells.size());
    for (int k = 0; k < STEPS; ++k) {
        const auto taken = std::span{_stepLocations}.first(std::size_t(k));
        int pick = rng().range(0, count - k);
        // With list entries 5 and 6 taken, a draw of 5 moves on to 7. The board must hold at least
        // STEPS cells, or this would not end.
        while (std::ranges::count(taken, cells[std::size_t(pick)]->location) > 0)
            pick = (pick + 1) % count;
        _stepLocations[std::size_t(k)] = cells[std::size_t(pick)]->location;
    }
}

void DanceFloor::shuffleSteps()
{
    for (std::size_t k = 0; k < STEPS - 1; ++k) {
        const auto other = std::size_t(rng().range(0, STEPS - 1));
        // A draw of k itself becomes k + 1, so each swap moves two entries. Swapping keeps every
        // arrow in the order exactly once, even when it starts from the last dance's order.
        std::swap(_arrowIdxs[k], _arrowIdxs[other == k ? k + 1 : other]);
    }
}
