#pragma once

#include "framework/Engine.h"

/// The chasing ghosts' way to the hero. They float over holes and occupants.
class GhostSearch {
public:
    /// The farthest that the hero may be, in steps.
    static constexpr int REACH = 13;

    explicit GhostSearch(Cell max = {0, 0});

    /// The first cell of a shortest way between two different cells; none beyond the reach.
    std::optional<Cell> nextCell(Cell from, Cell to);

private:
    bool isInside(Cell cell) const { return cell.x >= 0 && cell.y >= 0 && cell.x <= _max.x && cell.y <= _max.y; }
    int& stepsTo(Cell cell) { return chasingMap[std::size_t(cell.x * (_max.y + 1) + cell.y)]; }
    /// Numbers the cells outwards from the one in `todoList`, up to `des` steps.
    void mark(int des);
    /// True when the marking has gone far enough.
    bool addCurCell(Cell from, Cell cell, int des);
    Cell traceBack(Cell loc);

    Cell _max;
    std::vector<int> chasingMap;
    std::vector<Cell> todoList;
};
