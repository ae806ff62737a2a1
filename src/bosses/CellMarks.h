#pragma once

#include "framework/OwnedPool.h"

/// Warnings on the floor, one to a cell, that show where an attack will strike. Its object lies in the board's space.
class CellMarks : public Component {
public:
    explicit CellMarks(const Sprite* mark) : _mark(mark) {}

    /// Holes and places off the board get no mark.
    void mark(Cell cell, Vec2 scale = {1, 1});
    void markRow(int row, Vec2 scale = {1, 1});
    void markColumn(int column);
    void clear() { _marks.hideAll(); }

private:
    const Sprite* _mark;
    OwnedPool<SpriteRenderer> _marks;
};

/// On SortingLayer::Board: above the tiles, and under all that stands on them.
inline constexpr int FLOOR_MARK_ORDER = 200;

/// A single mark, for its owner to move, show and hide. It lies over the marks of a CellMarks.
SpriteRenderer& addFloorMark(Object& parent, std::string_view spriteName, Vec2 at = {0, 0});
CellMarks& addCellMarks(Object& parent, std::string_view spriteName);
