/*
 * Checks what a shrinking board does to its own size and place, to the tower behind it, and to a
 * hero who stands on the part that goes.
 */
#include "board/backgrounds/EndLessBg.h"
#include "support/QuietBoardTest.h"

namespace {

using Shrink = QuietBoardTest;

TEST_F(Shrink, TheSmallerBoardIsZoomedAndCentredWhateverShakesIt)
{
    begin();
    const Vec2 centre = board().object().toWorld(cellPosition({5, 5}) / 2.0f);
    const EndLessBg& tower = *board().bgObj->get<EndLessBg>();
    // Going one past the first threshold leaves the board whole: after 240 ticks it still has 36
    // cells.
    board().onEatStar(board().endlessReduceStar[0] + 1);
    tick(240);
    EXPECT_TRUE(holds("cells == 36"));

    for (const int idx : {0, 1}) {
        // The first shrink leaves cells 0 to 4, so 25 tiles at scale 0.9; the second leaves 0 to
        // 3, so 16 tiles at scale 1.
        const int last = 4 - idx;
        shrink(idx);
        tick(10);
        hero().hurt(1, HurtType::NONE); // shakes the board in the middle of its zoom
        tick(60);
        EXPECT_EQ(board().Root->getAll<SpriteRenderer>().size(), std::size_t((last + 1) * (last + 1)));
        EXPECT_FLOAT_EQ(board().object().scale.x, 0.9f + 0.1f * float(idx));
        EXPECT_LT(distance(board().object().toWorld(cellPosition(Cell{last}) / 2.0f), centre), 0.01f);
        EXPECT_FALSE(tower.bottom[std::size_t(idx)]->isActive());
        EXPECT_EQ(tower.fire->position.x, cellPosition(Cell{last}).x);
    }
    EXPECT_GT(hero().life(), 0);
}

TEST_F(Shrink, AHeroOnTheRimFallsThroughAnyShieldAndIsRevivedInside)
{
    begin();
    // Row 5 is part of the rim that the first shrink takes away.
    walkTo({3, 5});
    hero().becameUnbreakable();
    shrink(0);
    EXPECT_TRUE(game().heroDead());
    revive();
    EXPECT_EQ(hero().curPos(), Cell(1, 1));
}

} // namespace
