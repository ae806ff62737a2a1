/*
 * Plays real levels and checks where waves of bullets and stars may appear, how bullets move, and
 * what they cost or pay. The wave tests clear the pool and launch one wave after another without
 * waiting, so a rule about random lanes is checked on hundreds of draws. They set the level's data
 * first, then call init, and then narrow or widen the lanes, because each step works on the state
 * that the one before it left. The other tests advance the game tick by tick and look at one
 * bullet or star.
 */
#include "board/hazards/MapItemController.h"
#include "hero/BulletGenerator.h"
#include "hero/StarGenerator.h"
#include "support/PlayTest.h"

#include <cmath>
#include <set>

namespace {

class BulletAndStarTest : public PlayTest {
protected:
    static BulletGenerator& bullets() { return *game().bullet; }

    /// The start of every lane that many waves use; no wave may use one twice.
    static std::set<std::pair<float, float>> lanesUsed()
    {
        std::set<std::pair<float, float>> all;
        for (int wave = 0; wave < 300; ++wave) {
            bullets().clear();
            bullets().generate();
            std::set<std::pair<float, float>> starts;
            bullets().all().forEachActive(
                [&](BulletData& each) { starts.emplace(each.object().position.x, each.object().position.y); });
            // A set drops equal starts, so the sizes differ as soon as two bullets of one wave
            // share a lane and an end.
            EXPECT_EQ(std::ssize(starts), bullets().all().activeCount());
            all.merge(starts);
        }
        return all;
    }

    /// The columns and the rows that the bullets in flight cross.
    static std::pair<std::set<int>, std::set<int>> crossed()
    {
        std::pair<std::set<int>, std::set<int>> lines;
        bullets().all().forEachActive([&](BulletData& each) {
            // A vertical bullet stays in its column, so only x tells its lane, and for the others
            // only y. Rounding absorbs float error in the division by the grid size.
            const Vec2 at = each.object().position / setting().gridSize;
            (each.isVerticle ? lines.first : lines.second).insert(int(std::lround(each.isVerticle ? at.x : at.y)));
        });
        return lines;
    }

    /// From now on nearly every wave has the level's largest size.
    static void drawLargestWaves()
    {
        board().curMapData->bulletNumRefValRange = {1000, 1000};
        // The generator is set up again from the changed level data; a test that narrows the lanes
        // does so after this call.
        bullets().init(*board().curMapData);
    }

    /// Puts a bullet on the hero for a frame.
    void touchABullet()
    {
        bullets().clear();
        bullets().generate();
        // Moving a bullet that is already in the pool makes the hit certain, whichever lane the
        // wave drew.
        bullets().all()[0].object().position = hero().tf->position;
        tick();
    }
};

TEST_F(BulletAndStarTest, WavesUseEveryOpenLaneAndNoOther)
{
    run("level 4");
    bullets().onEat(board().curMapData->maxStar);
    // Each lane can be entered from both of its ends, hence the factor 2: four columns and four
    // rows give 16 starts. Lifting the restriction opens two more columns, which makes 2 * (6 + 4)
    // = 20.
    EXPECT_EQ(lanesUsed().size(), 2u * (4 + 4));
    bullets().cancleRestrict();
    EXPECT_EQ(lanesUsed().size(), 2u * (6 + 4));
    run("level 10");
    bullets().calMax(0);
    EXPECT_EQ(lanesUsed().size(), 2u * (5 + 5));
}

/// A wave that crossed every column, or every row, would leave the hero no cell to stand on.
TEST_F(BulletAndStarTest, EveryWaveLeavesAColumnAndARowOfItsLaneBoxFree)
{
    // One stage of a level: the script that starts it, the call that then changes its lanes, the
    // first and last open column and row, both included, and the size of its largest wave.
    struct LaneBox {
        std::string_view lines;
        void (*narrow)();
        Cell first, last;
        int largest;
    };
    // Where the largest wave has at least as many bullets as the box has columns or rows, the
    // wave's size alone does not leave a line free. In the first level 4 box, five bullets could
    // cover the four columns 1 to 4 and still have one to spare.
    const LaneBox boxes[] = {
        {"level 0", [] {}, {0, 0}, {4, 4}, 4},
        {"level 1", [] {}, {0, 0}, {4, 4}, 4},
        {"level 2", [] {}, {0, 0}, {5, 4}, 5},
        {"level 3", [] {}, {0, 0}, {4, 4}, 4},
        {"level 4", [] {}, {1, 0}, {4, 3}, 5},
        {"level 4", [] { bullets().cancleRestrict(); }, {0, 0}, {5, 3}, 5},
        {"level 10", [] {}, {0, 0}, {5, 5}, 5},
        {"level 10", [] { bullets().calMax(0); }, {0, 0}, {4, 4}, 4},
        {"level 10", [] { bullets().calMax(1); }, {0, 0}, {3, 3}, 3},
        {"level 11", [] {}, {0, 0}, {4, 4}, 4},
        {"level 12", [] {}, {0, 0}, {4, 3}, 4},
    };
    for (const LaneBox& box : boxes) {
        SCOPED_TRACE(testing::Message() << box.lines << ", lanes up to " << box.last.x << ", " << box.last.y);
        run(box.lines);
        drawLargestWaves();
        box.narrow();
        bullets().onEat(0); // as the next star does after a shrink
        int largest = 0;
        for (int wave = 0; wave < 300; ++wave) {
            bullets().clear();
            bullets().generate();
            const auto [columns, rows] = crossed();
            const auto inBox = [](int first, int last) {
                return [=](int line) { return line >= first && line <= last; };
            };
            ASSERT_TRUE(std::ranges::all_of(columns, inBox(box.first.x, box.last.x)));
            ASSERT_TRUE(std::ranges::all_of(rows, inBox(box.first.y, box.last.y)));
            // Strictly fewer lines than the box holds: for columns 1 to 4 that is 4 - 1 + 1 = 4,
            // so at most three may be crossed.
            ASSERT_LT(std::ssize(columns), box.last.x - box.first.x + 1);
            ASSERT_LT(std::ssize(rows), box.last.y - box.first.y + 1);
            largest += bullets().all().activeCount() == box.largest;
        }
        // Guards the checks above against passing on small waves: more than 290 of the 300 must
        // have had the full size.
        EXPECT_GT(largest, 290);
    }
}

/// The radio's board before its fight: the waves are drawn from the whole board's five bullets, over four columns.
TEST_F(BulletAndStarTest, AHeroOnTheCellThatARestrictedWaveLeavesFreeIsNotHit)
{
    run("level 4; press right; wait 12");
    // Without map items nothing but the launched waves can raise the hit count.
    board().curMapData->mapItemDatas.clear();
    game().mapItem->init(*board().curMapData);
    drawLargestWaves();
    bullets().pause(); // only the waves that this test launches
    // Returns the lowest line that no bullet crosses, or -1 if there is none, which the assertion
    // below reports together with the wave's number.
    const auto firstFree = [](const std::set<int>& crossed, int first, int last) {
        for (int line = first; line <= last; ++line)
            if (!crossed.contains(line))
                return line;
        return -1;
    };
    for (int wave = 0; wave < 100; ++wave) {
        bullets().clear();
        bullets().generate();
        const auto [columns, rows] = crossed();
        const Cell free{firstFree(columns, 1, 4), firstFree(rows, 0, 3)};
        ASSERT_TRUE(free.x >= 0 && free.y >= 0) << "wave " << wave << " crosses every column or every row";

        hero().becameUnbreakable(); // from the bullets that he crosses to get there
        // Two cells of this four by four box are at most 3 + 3 = 6 steps apart. The hero goes
        // along x first and then along y, one finished step at a time, because a new request
        // during a step would have to wait.
        for (int step = 0; step < 6 && hero().curPos() != free; ++step) {
            const Cell way = free - hero().curPos();
            using enum Direction;
            hero().move(way.x > 0 ? Right : way.x < 0 ? Left : way.y > 0 ? Top : Bottom);
            ticksUntil([] { return !hero().isMoving(); }, 60);
        }
        ASSERT_EQ(hero().curPos(), free);
        // Protection has to end before the count is taken; otherwise a bullet that did reach the
        // free cell could go unnoticed.
        hero().cancelUnbreakable();
        const int hits = hero().hitCount();
        // The wave must have left entirely, since a bullet still in flight could hit later; -1
        // means that the wait ran out.
        ASSERT_NE(ticksUntil([] { return bullets().all().activeCount() == 0; }), -1);
        EXPECT_EQ(hero().hitCount(), hits) << "on " << free.x << ", " << free.y;
    }
}

TEST_F(BulletAndStarTest, ABulletWaitsThenFliesAtTheLevelsSpeedOrAtTopSpeed)
{
    run("level 0; press left");
    hero().becameUnbreakable();
    tick();
    const Object& first = bullets().all()[0].object();
    const auto travelled = [&](int frames) {
        const Vec2 from = first.position;
        tick(frames);
        return distance(from, first.position);
    };
    // The bullet stands still for these 33 ticks. The three that follow are not measured, so the
    // start of its flight falls outside both measurements.
    EXPECT_EQ(travelled(33), 0);
    tick(3);
    // Six ticks are a tenth of a second, so the distance is a tenth of the speed per second.
    EXPECT_NEAR(travelled(6), board().curMapData->bulletSpeedRange.x / 10, 0.01f);
    bullets().speedUp();
    EXPECT_NEAR(travelled(6), setting().maxBulletSpeed / 10, 0.01f);
}

TEST_F(BulletAndStarTest, CoinsPayAndBonesTakeTwoHearts)
{
    run("level 0; endure on; endure off; press left; wait 20");
    bullets().transferCoin(5);
    touchABullet();
    run("expect hero.life == 3; expect texts has 2");
    // Ends the coin mode first, so that the next wave shows the bones' damage: 3 - 2 = 1 heart.
    bullets().cancelTransferCoin();
    bullets().transferBone();
    touchABullet();
    run("expect hero.life == 1");
}

TEST_F(BulletAndStarTest, CoinsFlickerWithTheBulletsLookInTheirLastThreeSeconds)
{
    run("level 0; press left; wait 20");
    const Frames look{sprite("play/dot"), sprite("play/spark"), sprite("play/shard")};
    board().curMapData->bulletSprs = look;
    bullets().init(*board().curMapData);
    bullets().transferCoin(3.5f);
    bullets().clear();
    bullets().generate();
    const SpriteAnimation& bullet = *bullets().all()[0].ani;
    // 29 ticks leave a little over three of the 3.5 seconds, so the plain coin still shows. Two
    // ticks later 31 / 60 s have gone and about 2.98 s are left, which is inside the flicker.
    tick(29);
    EXPECT_EQ(bullet._spriteList, frames("play/coin-bullet"));
    tick(2);
    const Frames coin = frames("play/coin-bullet");
    // The expected order mixes the level's three sprites with the coin's frames 1 to 4; frame 0
    // does not appear.
    const std::vector<const Sprite*> flicker{look[0], look[1], coin[1], coin[2], look[2], coin[3], coin[4]};
    EXPECT_EQ(std::vector(bullet._spriteList.begin(), bullet._spriteList.end()), flicker);
}

TEST_F(BulletAndStarTest, AStarGoesToTheFarthestFreeCellAndNeverToAHole)
{
    run("level 1"); // the hero is on (1, 1), and the pond on (2, 2)
    StarGenerator& star = *game().star;
    const auto nextStar = [&] {
        star.generate();
        // A new star cannot be eaten at once; its cell is reported only after it has had time to
        // appear.
        EXPECT_FALSE(star.eatableCell());
        tick(30);
        return *star.eatableCell();
    };
    EXPECT_EQ(nextStar(), Cell(4, 4));
    // With the far corner taken, the next farthest cells from (1, 1) are (3, 4) and (4, 3). Both
    // are equally good, so the test checks the sum 7 and not the cell.
    board().putSthOnMap(&scene().addChild(), {4, 4});
    const Cell second = nextStar();
    EXPECT_EQ(second.x + second.y, 7);

    // No cell is far enough away, and the last star's is gone.
    std::erase_if(board().sortedMapList, [](const GridData* cell) { return cell->location.x + cell->location.y != 3; });
    // Of the cells whose coordinates add up to 3, this leaves (1, 2) and (2, 1), both right beside
    // the hero.
    std::erase_if(board().sortedMapList, [](const GridData* cell) { return cell->location.x * cell->location.y == 0; });
    const Cell third = nextStar();
    EXPECT_EQ(third.x + third.y, 3);
}

} // namespace
