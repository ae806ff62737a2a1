/*
 * Drives the prototype boss by hand instead of through a boss fight. The fixture adds the
 * component to the scene of level 0, gives it a root and initialises it, and each test then starts
 * single attacks on it. Results are read from the hero's hits, the colours of the tiles and the
 * sprites left under the root after a set number of ticks.
 */
#include "bosses/prototype/Boss.h"
#include "support/PlayTest.h"

#include <algorithm>

namespace {

class PrototypeBossTest : public PlayTest {
protected:
    void SetUp() override
    {
        run("level 0; endure on");
        boss = &scene().addChild().add<Boss>();
        boss->root = game().itemRoot;
        boss->init();
    }

    static std::vector<Cell> tilesIn(Color color)
    {
        std::vector<Cell> found;
        for (const GridData* cell : board().sortedMapList)
            if (cell->tile->color == color)
                found.push_back(cell->location);
        return found;
    }

    Boss* boss = nullptr;
};

TEST_F(PrototypeBossTest, TheMarkerBlinksThenHurtsAndBlocksItsCell)
{
    boss->generateCoin();
    run("wait 45; expect hero.hits == 0; wait 5; expect hero.hits == 1");
    EXPECT_FALSE(board().checkMovable(hero().curPos()));
}

TEST_F(PrototypeBossTest, TheFieldSparesItsPairsAndHurtsOnlyOnItsTiles)
{
    int fieldsOnTheHero = 0;
    for (int field = 0; field < 8; ++field) {
        boss->generateFlower(2);
        // The field must give more than 120 ticks of warning before the first tile turns black.
        ASSERT_GT(ticksUntil([] { return !tilesIn(BLACK).empty(); }, 300), 120);
        const auto flowers = tilesIn(BLACK);
        EXPECT_LE(flowers.size(), 25u - 1 - 2);
        fieldsOnTheHero += int(std::ranges::count(flowers, hero().curPos()));
        tick(61);
        EXPECT_EQ(tilesIn(WHITE).size(), 25u);
    }
    // Without a field on the hero, the comparison below would be 0 with 0 and prove nothing.
    EXPECT_GT(fieldsOnTheHero, 0);
    EXPECT_EQ(hero().hitCount(), fieldsOnTheHero);
}

TEST_F(PrototypeBossTest, ABeamBurnsOnlyOnceItHasWidenedAndOnlyColumnBeamsCanBeCleared)
{
    boss->startRoutine(boss->startAlazerX(1, 1, 0)); // ends on the hero's column
    run("wait 94; expect hero.hits == 0; wait 5; expect hero.hits == 1; wait 200");
    boss->startRoutine(boss->startAlazerX(1, 1, 0));
    // Cleared right after its start, the column beam must not add a hit. The row beam below is
    // cleared in the same way and still burns.
    boss->clearLazer();
    run("wait 200; expect hero.hits == 1");
    boss->startRoutine(boss->startAlazerY(1, 3, 3)); // 6 wraps round to the hero's row
    boss->clearLazer();
    run("wait 200; expect hero.hits == 2");
    EXPECT_TRUE(game().itemRoot->getAll<SpriteRenderer>().empty());
}

TEST_F(PrototypeBossTest, BeamsEndOnABoardOfOneColumn)
{
    board().curMapData->max.x = 0;
    const RoutineHandle beams = boss->startRoutine(boss->startAlazerX(2, 1, 0));
    tick(500);
    EXPECT_FALSE(beams.isRunning());
}

} // namespace
