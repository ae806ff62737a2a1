/*
 * Finds a ghost's next step by numbering cells outwards from its own and walking back from the
 * hero's along falling numbers. The map and list are kept between searches and reset by nextCell.
 */
#include "bosses/halloween/GhostSearch.h"

#include <algorithm>

namespace {

constexpr int UNVISITED = -1;
constexpr Cell LEFT{-1, 0}, RIGHT{1, 0}, BELOW{0, -1}, ABOVE{0, 1};

} // namespace

GhostSearch::GhostSearch(Cell max) : _max(max), chasingMap(std::size_t((max.x + 1) * (max.y + 1))) {}

std::optional<Cell> GhostSearch::nextCell(Cell from, Cell to)
{
    // Nothing blocks a ghost, so this is the length of a shortest way.
    const int des = std::abs(to.x - from.x) + std::abs(to.y - from.y);
    std::ranges::fill(chasingMap, UNVISITED);
    stepsTo(to) = des;
    stepsTo(from) = 0;
    todoList = {from};
    mark(des);

    Cell cell = to;
    // From {2, 7} to {4, 6} the walk passes {4, 6} with 3, {3, 6} with 2, and returns {2, 6} with
    // 1.
    for (int i = 0; i < REACH; ++i, cell = traceBack(cell))
        if (stepsTo(cell) == 1)
            return cell;
    return std::nullopt;
}

void GhostSearch::mark(int des)
{
    for (std::size_t i = 0; i < todoList.size(); ++i)
        for (const Cell side : {LEFT, RIGHT, BELOW, ABOVE})
            if (addCurCell(todoList[i], todoList[i] + side, des))
                return;
}

bool GhostSearch::addCurCell(Cell from, Cell cell, int des)
{
    if (!isInside(cell))
        return false;
    if (stepsTo(cell) != UNVISITED)
        return stepsTo(cell) == des;
    stepsTo(cell) = stepsTo(from) + 1;
    todoList.push_back(cell);
    return false;
}

Cell GhostSearch::traceBack(Cell loc)
{
    for (const Cell side : {LEFT, BELOW, RIGHT, ABOVE})
        if (isInside(loc + side) && stepsTo(loc + side) == stepsTo(loc) - 1)
            return loc + side;
    return loc;
}
