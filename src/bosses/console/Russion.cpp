/*
 * Keeps one falling piece: shape() lays out its blocks, markCellsBelow() shows where it falls
 * next, and checkHit() tests the hero against it. Placing, showing and moving the piece is left to
 * the caller. Since the object is scaled by SCALE, distances in cells are divided by it on the way
 * in and multiplied on the way out.
 */
#include "bosses/console/Russion.h"

#include "board/GameController.h"
#include "board/MapGenerator.h"
#include "bosses/CellMarks.h"
#include "bosses/console/Console.h"
#include "hero/Prince.h"

#include <algorithm>

void Russion::awake()
{
    object().scale = Vec2{SCALE};
    for (std::size_t i = 0; i < BLOCKS; ++i) {
        blocks[i] = &addSprite(object(), "bosses/console/block", {0, 0}, ConsoleOrder::THROWN);
        // A child of its block, one cell below it, so it moves and hides with the block. Its scale
        // of one half cancels the parent's 2.
        _marks[i] =
            &addFloorMark(blocks[i]->object(), "bosses/console/block-mark", cellPosition({0, -1}) / SCALE).object();
        _marks[i]->scale = Vec2{1 / SCALE};
    }
}

// Resets every block and mark, so a piece that has fallen before can take a new shape.
void Russion::shape(const Layout& layout, const Sprite* look)
{
    for (std::size_t i = 0; i < BLOCKS; ++i) {
        blocks[i]->object().position = i == 0 ? Vec2{0} : cellPosition(layout[i - 1]) / SCALE;
        blocks[i]->sprite = look;
        blocks[i]->object().hide();
        _marks[i]->hide();
    }
}

void Russion::markCellsBelow()
{
    for (std::size_t i = 0; i < BLOCKS; ++i) {
        // Back from pixels to cells. Rounding absorbs small float errors, and a mark whose cell is
        // off the board is hidden.
        const Vec2 at = (object().position + blocks[i]->object().position * SCALE) / Setting::gridSize;
        _marks[i]->setActive(board().getGridData({std::lround(at.x), std::lround(at.y) - 1}) != nullptr);
    }
}

void Russion::checkHit() const
{
    for (const SpriteRenderer* block : blocks)
        if (block->object().isShown() &&
            hero().checkHitDis(block->object().worldPosition(), REACH, 1, HurtType::RUSSION))
            return;
}

// For a piece of width 2 on columns 0 to 4, a hero in column 3 gives 2, which puts him under the
// middle of columns 2 to 4. At column 4 it also gives 2, so nothing overhangs, and at 0 or 1 it
// gives 0. On columns 0 to 2, a hero at 2 gives 1, which leaves column 0 free, and a hero at 0
// gives -1, which leaves column 2 free.
int Russion::leftColumn(const Layout& layout, int heroX, int lastX)
{
    int width = 0;
    for (const Cell offset : layout)
        width = std::max(width, offset.x);
    if (heroX == lastX && heroX != 0)
        return std::max(lastX - width, 1);
    if (heroX <= 1)
        return width >= lastX ? lastX - 1 - width : 0;
    return heroX - 1;
}
