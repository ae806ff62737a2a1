/*
 * Puts warning sprites on board cells, drawn from a pool so that clearing hides them for later
 * use. Rows and columns go cell by cell through the same check, so a line of marks has gaps where
 * the board has holes.
 */
#include "bosses/CellMarks.h"

#include "board/GameController.h"
#include "board/MapGenerator.h"

void CellMarks::mark(Cell cell, Vec2 scale)
{
    if (!board().getGridData(cell))
        return;
    const SpriteRenderer& shown = _marks.takeFirst([this]() -> SpriteRenderer& {
        return object().addChild("mark").add<SpriteRenderer>(_mark, FLOOR_MARK_ORDER, SortingLayer::Board);
    });
    // Set on each take, since a reused mark still has the place and scale of its last cell.
    shown.object().position = cellPosition(cell);
    shown.object().scale = scale;
}

void CellMarks::markRow(int row, Vec2 scale)
{
    // max is the last column, not a count: with max.x of 6 this covers 7 cells.
    for (int x = 0; x <= board().curMapData->max.x; ++x)
        mark({x, row}, scale);
}

void CellMarks::markColumn(int column)
{
    for (int y = 0; y <= board().curMapData->max.y; ++y)
        mark({column, y});
}

SpriteRenderer& addFloorMark(Object& parent, std::string_view spriteName, Vec2 at)
{
    return addSprite(parent, spriteName, at, FLOOR_MARK_ORDER + 1, SortingLayer::Board);
}

CellMarks& addCellMarks(Object& parent, std::string_view spriteName)
{
    return parent.addChild("marks").add<CellMarks>(sprite(spriteName));
}
