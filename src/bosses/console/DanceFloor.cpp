#include "bosses/console/DanceFloor.h"

#include "board/GameController.h"
#include "board/MapGenerator.h"

#include <algorithm>
#include <span>

namespace {

constexpr int MOST_TRIES = 100; // a very cramped board may have no good dance at all
constexpr Cell WAYS[]{{1, 0}, {-1, 0}, {0, 1}, {0, -1}};

} // namespace

void DanceFloor::lay(Cell start)
{
    scatterArrows();
    shuffleSteps();
    for (int tries = 1; tries < MOST_TRIES && !canBeDancedFrom(start); ++tries)
        scatterArrows();
}

void DanceFloor::scatterArrows()
{
    const auto& cells = board().sortedMapList;
    const int count = int(cells.size());
    for (int k = 0; k < STEPS; ++k) {
        const auto taken = std::span{_stepLocations}.first(std::size_t(k));
        int pick = rng().range(0, count - k);
        while (std::ranges::count(taken, cells[std::size_t(pick)]->location) > 0)
            pick = (pick + 1) % count;
        _stepLocations[std::size_t(k)] = cells[std::size_t(pick)]->location;
    }
}

void DanceFloor::shuffleSteps()
{
    for (std::size_t k = 0; k < STEPS - 1; ++k) {
        const auto other = std::size_t(rng().range(0, STEPS - 1));
        std::swap(_arrowIdxs[k], _arrowIdxs[other == k ? k + 1 : other]);
    }
}

bool DanceFloor::canBeDancedFrom(Cell start) const
{
    for (std::size_t step = 0; step < STEPS; ++step)
        if (!canReach(step, step == 0 ? start : cellOf(step - 1)))
            return false;
    return true;
}

/// Only a landing counts, so a hero who starts on the arrow must be able to step off it and back.
bool DanceFloor::canReach(std::size_t step, Cell from) const
{
    const auto isLaterArrow = [&](Cell cell) {
        for (std::size_t later = step + 1; later < STEPS; ++later)
            if (cellOf(later) == cell)
                return true;
        return false;
    };
    std::vector<Cell> reached{from};
    for (std::size_t i = 0; i < reached.size(); ++i) {
        for (const Cell way : WAYS) {
            const Cell next = reached[i] + way;
            if (next == cellOf(step))
                return true;
            if (board().getGridData(next) && !isLaterArrow(next) && std::ranges::count(reached, next) == 0)
                reached.push_back(next);
        }
    }
    return false;
}
