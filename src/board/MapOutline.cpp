/*
 * Draws the border round the board's cells. drawOutline() goes over each position up to `max`, and
 * neighbourCode() sorts it: a hole that touches cells takes one small piece, while a cell may take
 * corner pieces. drawStrips() then fills the straight runs along the outer border. Each piece
 * takes the next child of `EdgeRoot` through the shared `count`, and the children left over are
 * hidden, so a redraw reuses what is there.
 */
#include "board/MapGenerator.h"
#include "framework/Setting.h"

#include <array>

namespace {

// Bits, so that a sum of them stands for a set of sides.
enum Side { UP = 1, LEFT = 2, DOWN = 4, RIGHT = 8, ALL_SIDES = 15 };

struct CornerPiece {
    Cell offset;
    int sprite;
};

// It applies to a cell that is open on both `sides` and has no cell at `diagonal`. The pieces'
// offsets are counted from that cell.
struct Corner {
    int sides;
    Cell diagonal;
    std::array<CornerPiece, 3> pieces;
};

// The sprite numbers run from 0 to 11, so `cornerSpr` needs twelve frames.
constexpr std::array<Corner, 4> CORNERS{{
    {UP | LEFT, {-1, 1}, {{{{-1, 0}, 0}, {{0, 1}, 1}, {{-1, 1}, 10}}}},
    {LEFT | DOWN, {-1, -1}, {{{{-1, 0}, 2}, {{0, -1}, 4}, {{-1, -1}, 3}}}},
    {DOWN | RIGHT, {1, -1}, {{{{0, -1}, 5}, {{1, -1}, 6}, {{1, 0}, 7}}}},
    {UP | RIGHT, {1, 1}, {{{{0, 1}, 8}, {{1, 0}, 9}, {{1, 1}, 11}}}},
}};

} // namespace

void MapGenerator::generateEdge()
{
    gridSpr = curMapData->gridSpr;
    gridEdge = curMapData->gridEdge;
    gridEdgeSmall = curMapData->gridEdgeSmall;
    cornerSpr = curMapData->cornerSpr;
    drawOutline(curMapData->max);
}

void MapGenerator::drawOutline(Cell max)
{
    EdgeRoot->setActive(!gridEdgeSmall.empty());
    if (gridEdgeSmall.empty())
        return;
    int count = 0;
    for (Cell cell{0}; cell.x <= max.x; ++cell.x) {
        for (cell.y = 0; cell.y <= max.y; ++cell.y) {
            // Codes above 0 belong to holes and run up to 15, which `gridEdgeSmall` must cover. A
            // hole with no neighbours has code 0 and goes on to drawCorners(), where it matches no
            // corner.
            if (const int code = neighbourCode(cell); code > 0)
                placeEdge(count, gridEdgeSmall[code], cell, BoardOrder::EDGE);
            else
                drawCorners(cell, count);
        }
    }
    drawStrips(max, count);
    hideChildrenFrom(*EdgeRoot, count);
}

/// For a hole, its sides that have a cell. For a cell, minus its sides that have none.
int MapGenerator::neighbourCode(Cell cell) const
{
    const auto side = [&](Side bit, Cell step) { return getGridData(cell + step) ? bit : 0; };
    const int closed = side(UP, {0, 1}) + side(LEFT, {-1, 0}) + side(DOWN, {0, -1}) + side(RIGHT, {1, 0});
    // With neighbours only above and to the right, the sum is 1 + 8 = 9. A hole gives 9; a cell
    // gives 9 - 15 = -6, and 6 is LEFT | DOWN, its open sides.
    return getGridData(cell) ? closed - ALL_SIDES : closed;
}

void MapGenerator::drawCorners(Cell cell, int& count)
{
    const int open = -neighbourCode(cell);
    // A cell without neighbours would match all four corners, but it gets none.
    if (open == ALL_SIDES)
        return;
    for (const int kind : {0, 2, 1, 3}) {
        const Corner& corner = CORNERS[std::size_t(kind)];
        // The top left cell (0, 4) of a full 5 by 5 board is open at UP | LEFT, so kind 0 puts its
        // pieces on (-1, 4), (0, 5) and (-1, 5).
        if ((open & corner.sides) == corner.sides && !getGridData(cell + corner.diagonal))
            drawCorner(kind, cell, count);
    }
}

void MapGenerator::drawCorner(int kind, Cell point, int& count)
{
    for (const CornerPiece& piece : CORNERS[std::size_t(kind)].pieces)
        placeEdge(count, cornerSpr[piece.sprite], point + piece.offset, BoardOrder::CORNER);
}

void MapGenerator::corner1(Cell point, int& count)
{
    drawCorner(0, point, count);
}

void MapGenerator::corner2(Cell point, int& count)
{
    drawCorner(1, point, count);
}

void MapGenerator::corner3(Cell point, int& count)
{
    drawCorner(2, point, count);
}

void MapGenerator::corner4(Cell point, int& count)
{
    drawCorner(3, point, count);
}

void MapGenerator::drawStrips(Cell max, int& count)
{
    // A border cell gets a strip unless a corner already covers that side.
    const auto strip = [&](Cell cell, Cell outwards, int flanks, Strip piece) {
        // Both flanking neighbours must be there. Cell (2, 0) open only at DOWN gives 4 & 10 = 0
        // and gets a strip on (2, -1); if its left neighbour is missing too, 6 & 10 = 2 and it
        // gets none.
        if (getGridData(cell) && (-neighbourCode(cell) & flanks) == 0)
            placeEdge(count, gridEdge[piece], cell + outwards, BoardOrder::EDGE);
    };
    for (int x = 1; x < max.x; ++x) {
        strip({x, 0}, {0, -1}, LEFT | RIGHT, BOTTOM_STRIP);
        strip({x, max.y}, {0, 1}, LEFT | RIGHT, TOP_STRIP);
    }
    for (int y = 1; y < max.y; ++y) {
        strip({0, y}, {-1, 0}, UP | DOWN, LEFT_STRIP);
        strip({max.x, y}, {1, 0}, UP | DOWN, RIGHT_STRIP);
    }
}

void MapGenerator::placeEdge(int& count, const Sprite* piece, Cell cell, int order)
{
    SpriteRenderer& edge = getEdgeChild(count++);
    edge.sprite = piece;
    // A reused child may have been the other kind of piece before, so its order is set each time.
    edge.sortingOrder = order;
    edge.object().position = cellPosition(cell);
}

SpriteRenderer& MapGenerator::getEdgeChild(int count)
{
    while (count >= EdgeRoot->childCount())
        EdgeRoot->addChild("edge").add<SpriteRenderer>(nullptr, BoardOrder::CORNER, SortingLayer::Board);
    EdgeRoot->child(count).show();
    return *EdgeRoot->child(count).get<SpriteRenderer>();
}
