/*
 * Plays board hazards on an otherwise quiet board and checks where and when they appear, what they
 * do to the hero, and how they end. A test describes its hazards with hazard(), hands them to
 * begin(), moves the star count on with onEat(), and lets ticks pass. It then reads the outcome
 * from the item controller, the shown sprites and the hero. Placement is random, so the checks
 * compare counts, sets of cells and tick totals, and otherwise ask the hazard itself for its
 * place.
 */
#include "board/hazards/Box.h"
#include "board/hazards/Fan.h"
#include "board/hazards/Flower.h"
#include "board/hazards/Ice.h"
#include "board/hazards/PlaceProbe.h"
#include "board/hazards/Wall.h"
#include "support/QuietBoardTest.h"

#include <set>

namespace {

using enum MapItemType;

/// A count ratio so high that the count is as good as always `maxNum`.
MapItemData hazard(MapItemType kind, Vec2 timeRange, int maxNum, int initStarNum = 1)
{
    // With the weights that CountLawTest shows, a maxNum of 3 gives 1, 10^4 and 10^8, so roughly
    // one draw in ten thousand falls short of three.
    return {.mapItemType = kind,
            .initStarNum = initStarNum,
            .timeRange = timeRange,
            .maxNum = maxNum,
            .numRate = Vec2{10'000},
            .windSpeed = 200,
            .windGapRange = {1, 1}};
}

class Hazards : public QuietBoardTest {
protected:
    static MapItemController& items() { return *game().mapItem; }

    // Asks about each of the 36 cells of the full board. The pairs sort by column, then by row,
    // which the tests rely on when they read the first or last entry.
    static std::set<std::pair<int, int>> walledCells()
    {
        std::set<std::pair<int, int>> cells;
        for (int x = 0; x < 6; ++x)
            for (int y = 0; y < 6; ++y)
                if (!items().checkMoveble({x, y}))
                    cells.emplace(x, y);
        return cells;
    }

    static auto standingFans()
    {
        // A fan can still be shown after its life has run out, so being shown is not enough to
        // count as standing.
        return std::ranges::count_if(shown<Fan>(), [](Fan* fan) { return fan->life > 0; });
    }
};

TEST_F(Hazards, TheProbeFindsEveryPlaceOnceAndThenGivesUp)
{
    std::vector<int> taken;
    // A probe that kept repeating places would loop for good; the assertion leaves the test as
    // soon as a sixth place is taken.
    while (takeFreePlace(5, taken))
        ASSERT_LE(taken.size(), 5u);
    std::ranges::sort(taken);
    EXPECT_EQ(taken, (std::vector{0, 1, 2, 3, 4}));
}

TEST_F(Hazards, KindsThatJoinLateKeepComingWithoutAnotherStar)
{
    begin({hazard(WALL, {1, 1}, 3, 2), hazard(FAN, {1, 1}, 2, 2), hazard(BOX, {3, 3}, 4, 2)});
    items().onEat(1);
    // Four seconds at one star, longer than the longest wait asked for, so nothing but the star
    // threshold of 2 can be holding the hazards back.
    tick(240);
    EXPECT_EQ(game().itemRoot->childCount(), 0);

    items().onEat(2);
    // Reaching the threshold brings the first wall and the first fan at once, without a tick in
    // between.
    EXPECT_EQ(shown<Wall>().size(), 1u);
    EXPECT_EQ(standingFans(), 1);
    // A little over three seconds: time for the one-second waits to fill up the walls and fans,
    // and for the three-second wait to bring the four boxes.
    tick(200);
    EXPECT_EQ(walledCells().size(), 3u);
    EXPECT_EQ(standingFans(), 2);
    EXPECT_EQ(shown<Box>().size(), 4u);
}

TEST_F(Hazards, WallsBlockTheHeroAtOnceAndBulletsOnceTheyStand)
{
    begin({hazard(WALL, {1, 1}, 30)});
    items().onEat(1);
    Wall& wall = *shown<Wall>().front();
    Object& bullet = scene().addChild("bullet", wall.object().worldPosition() + Vec2{0, 14});
    int hits = 0;
    const auto test = [&] { items().wallCheck(bullet, [&](Object&, bool) { ++hits; }); };
    // The wall has just appeared: its cell already refuses the hero, while the bullet still
    // passes.
    test();
    EXPECT_EQ(hits, 0);
    EXPECT_EQ(walledCells().size(), 1u);
    tick(40);
    test();
    EXPECT_EQ(hits, 1);

    // That makes 70 ticks since the first wall, so the one-second wait has passed and brought the
    // other 29.
    tick(30);
    ASSERT_EQ(walledCells().size(), 30u);
    step(Direction::Top);
    step(Direction::Bottom);
    // The second step down matters: if a step up had got through, the first would merely have
    // undone it, and the lower wall would go untested.
    step(Direction::Bottom);
    step(Direction::Left);
    EXPECT_EQ(hero().curPos(), (START - Cell{1, 0}));
}

TEST_F(Hazards, ABoxHurtsOnlyAsItLands)
{
    begin({hazard(BOX, {5, 5}, 36, 0)});
    // A star threshold of 0 starts the boxes without a star being eaten.
    ticksUntil([] { return !shown<Box>().empty(); });
    std::set<std::pair<int, int>> cells;
    for (const Box* box : shown<Box>())
        cells.emplace(box->cell().x, box->cell().y);
    // 36 different cells cover the whole board, so the hero is certain to stand under one.
    EXPECT_EQ(cells.size(), 36u);
    EXPECT_NEAR(ticksUntil([] { return hero().hitCount() > 0; }), 49, 1);
    // About 229 ticks after the boxes appeared, still short of the 300 that the next five-second
    // wave needs.
    tick(180);
    EXPECT_EQ(hero().hitCount(), 1);
    EXPECT_TRUE(shown<Box>().empty());
}

TEST_F(Hazards, AGustHurtsAndPushesUnlessAWallShelters)
{
    // The 99-second wait keeps a second fan away, so each hit in this test comes from the one fan.
    // The walls wait for star 2 and then fill up quickly.
    begin({hazard(FAN, {99, 99}, 1), hazard(WALL, {0.1f, 0.1f}, 30, 2)});
    items().onEat(1);
    Fan& fan = *shown<Fan>().front();
    walkTo({fan.locIdx, 3});
    ASSERT_GT(ticksUntil([] { return hero().hitCount() == 1; }), 0);
    tick(20);
    // The gust has moved the hero one row down, from 3 to 2.
    EXPECT_EQ(hero().curPos(), Cell(fan.locIdx, 2));

    items().onEat(2);
    // Ten seconds under the same fan, with the wall cover as the one change, bring neither a hit
    // nor a push.
    tick(600);
    EXPECT_EQ(hero().hitCount(), 1);
    EXPECT_EQ(hero().curPos(), Cell(fan.locIdx, 2));
}

TEST_F(Hazards, FansStayOverTheOpenColumnsAndNeverShareOneOnceTheRestrictionIsLifted)
{
    begin();
    // A reference into the board's own level data. The edits must come before init(), which is
    // given the level again, and onGameStart() then sets the new hazards going.
    MapData& level = *board().curMapData;
    level.restrictBeforeBoss = true;
    level.minLoc = {2, 0};
    level.maxLoc = {3, 5};
    level.mapItemDatas = {hazard(FAN, {0.1f, 0.1f}, 6, 0)};
    items().init(level);
    items().onGameStart();
    // A multiset keeps duplicates, so two fans over one column show up as a repeated number.
    const auto columns = [] {
        std::multiset<int> taken;
        for (const Fan* fan : shown<Fan>())
            if (fan->life > 0)
                taken.insert(int(fan->object().position.x / Setting::gridSize));
        return taken;
    };
    tick(60);
    // Six fans are asked for, but columns 2 to 3 are open, so two is the limit until the
    // restriction goes.
    EXPECT_EQ(columns(), (std::multiset{2, 3}));

    game().cancleRestrict();
    for (int frame = 0; frame < 300; ++frame, tick()) {
        const auto taken = columns();
        ASSERT_EQ(std::set(taken.begin(), taken.end()).size(), taken.size()) << frame;
    }
    EXPECT_EQ(columns(), (std::multiset{0, 1, 2, 3, 4, 5}));
}

TEST_F(Hazards, IceCarriesTheHeroOnThreeTimesAndMelts)
{
    begin();
    const Cell cell{2, 2};
    // Both blocks are sent to the same cell in turn; the one that arrives second takes the cell
    // over and hides the first.
    Ice& replaced = addIce(*game().itemRoot);
    Ice& ice = addIce(*game().itemRoot);
    hero().becameUnbreakable();
    for (Ice* each : {&replaced, &ice}) {
        each->show(200, cell);
        ASSERT_GT(ticksUntil([&] { return board().getIceOnMap(cell) == each; }), 0);
    }
    EXPECT_FALSE(replaced.object().isActive());

    using enum Direction;
    // From column 1 a step right slides over the ice in column 2 and ends in 3, and a step left
    // brings the hero back to 1. The last step stops on 2 because the ice has melted by then.
    for (const auto& [direction, x] : {std::pair{Left, 1}, {Right, 3}, {Left, 1}, {Right, 2}}) {
        step(direction);
        EXPECT_EQ(hero().curPos(), Cell(x, 2));
    }
    EXPECT_TRUE(shown<Ice>().empty());
}

TEST_F(Hazards, AWaveSparesItsSafeCellsAndHurtsOnTheRest)
{
    // For flowers windGapRange holds the number of cells to spare: 30.9 counts as 30 and leaves 36
    // - 30 = 6 flowers, and 99 spares the whole board.
    for (const auto& [safe, flowers] : {std::pair{0.0f, 36u}, {30.9f, 6u}, {99.0f, 0u}}) {
        MapItemData data = hazard(FLOWER, {20, 20}, 80);
        data.windGapRange = Vec2{safe};
        begin({data});
        items().onEat(1);
        // The flowers come out one after another, so the wait grows with their number: 246 ticks
        // for 36 of them. None has hurt yet.
        tick(6 * int(flowers) + 30);
        EXPECT_EQ(shown<Flower>().size(), flowers);
        EXPECT_EQ(hero().hitCount(), 0);
        // With six flowers it is chance whether one grows under the hero, so the expected hits, 0
        // or 1, are counted from the board.
        const auto underHero = std::ranges::count(shown<Flower>(), START, &Flower::cell);
        tick(150);
        EXPECT_EQ(hero().hitCount(), underHero);
        EXPECT_TRUE(shown<Flower>().empty());
    }
}

TEST_F(Hazards, IceRampsByItsOwnDivisorAndEndsAtItsStar)
{
    MapItemData data = hazard(ICE, {10, 6}, 4);
    data.endStarNum = 5;
    begin({data});
    const auto untilNextBlock = [this] {
        const auto before = shown<Ice>().size();
        return ticksUntil([&] { return shown<Ice>().size() > before; }, 900);
    };
    items().onEat(1);
    items().onEat(4);
    // The wait that began at star 1 keeps its full 10 seconds although star 4 has been eaten
    // since. The next one is 7 seconds, three quarters of the way from 10 to 6.
    EXPECT_NEAR(untilNextBlock(), 600, 2);
    EXPECT_NEAR(untilNextBlock(), 420, 2);
    items().onEat(5);
    // -1 means that the 900 ticks ran out, and they are longer than the longest wait of 600.
    EXPECT_EQ(untilNextBlock(), -1);
}

TEST_F(Hazards, OnlyFansGoOnForTheBossAndNothingOutlastsTheLevel)
{
    begin(
        {hazard(WALL, {1, 1}, 1, 0), hazard(FAN, {1, 1}, 2, 0), hazard(BOX, {1, 1}, 1, 0), hazard(ICE, {1, 1}, 9, 0)});
    items().pause();
    tick(300);
    EXPECT_TRUE(walledCells().empty());
    EXPECT_TRUE(shown<Box>().empty());
    // One block comes through the pause, but 300 ticks of one-second waits add no other; the fans
    // meanwhile fill up to their two.
    EXPECT_EQ(shown<Ice>().size(), 1u);
    EXPECT_EQ(standingFans(), 2);

    items().clear();
    tick(300);
    EXPECT_TRUE(shown<SpriteRenderer>().empty());
}

TEST_F(Hazards, AShrinkKeepsTheInnerWallsAndLeavesOnlyOldFansOutside)
{
    MapItemData ice = hazard(ICE, {0.2f, 0.2f}, 80);
    ice.endStarNum = 2;
    begin({hazard(WALL, {0.1f, 9}, 30), hazard(FAN, {0.1f, 9}, 6), hazard(BOX, {0.5f, 0.5f}, 36),
           hazard(FLOWER, {7, 7}, 80), ice});
    hero().becameUnbreakable();
    items().onEat(1);
    tick(900);
    items().onEat(2);
    ASSERT_EQ(walledCells().size(), 30u);

    shrink(0);
    // Thirty walls on six columns become twenty on five. The last entry is the highest wall of
    // column 4, so the new top row, 4, has none there.
    EXPECT_EQ(walledCells().size(), 20u);
    EXPECT_EQ(*walledCells().rbegin(), std::pair(4, 3));
    // Measured in itemRoot's own coordinates, so moving or scaling that root does not change the
    // limit.
    const auto fansOutside = [] {
        return std::ranges::count_if(shown<Fan>(), [](Fan* fan) { return fan->object().position.y > 181; });
    };
    tick(20);
    EXPECT_GT(fansOutside(), 0);
    ASSERT_GE(ticksUntil([&] { return fansOutside() == 0; }), 0);
    for (int frame = 0; frame < 900; ++frame, tick()) { // every kind now asks for more places than there are
        for (const SpriteRenderer* piece : shown<SpriteRenderer>()) {
            const Vec2 at = game().itemRoot->toLocal(piece->object().worldPosition());
            ASSERT_TRUE(at.x < 161 && at.y < 181) << piece->sprite->name;
        }
    }
    // Six fans are asked for, but five columns remain and each holds one.
    EXPECT_EQ(standingFans(), 5);
}

TEST_F(Hazards, WallsAndFansComeBackWhenAShrinkTakesTheLastOne)
{
    begin({hazard(WALL, {0.1f, 0.1f}, 1), hazard(FAN, {0.1f, 0.1f}, 1)});
    items().onEat(1);
    const auto fanAtEdge = [](const Fan* fan) { return fan->life > 0 && fan->locIdx == 5; };
    // Column 5 goes with the first shrink. Placement is random, so the test waits until the wall
    // and the fan are both there at the same moment.
    ASSERT_GE(
        ticksUntil([&] { return walledCells().begin()->first == 5 && std::ranges::any_of(shown<Fan>(), fanAtEdge); }),
        0);
    board().reduceData(0);
    tick(60);
    EXPECT_EQ(walledCells().size(), 1u);
    EXPECT_EQ(standingFans(), 1);
}

} // namespace
