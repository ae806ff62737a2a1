/*
 * Plays the fight against GameBoy tick by tick and checks its falling pieces, arrow dances and bee
 * waves, together with the limits on its set-up data. The helpers build on each other: begin()
 * starts the fight with an unbreakable hero, reachDance() and reachBees() go on from there to one
 * attack, and the tests then read the boss's objects or send commands through run(). Phases change
 * by wounding the boss down to thresholds from its own data. A test that expects hits has to lift
 * the hero's protection after begin(), and one with several fights calls restart() before each.
 */
#include "bosses/BossCatalog.h"
#include "bosses/BossController.h"
#include "bosses/Icon.h"
#include "bosses/console/BeeTest.h"
#include "bosses/console/GameBoy.h"
#include "bosses/console/GameBoyBees.h"
#include "framework/Data.h"
#include "hero/RoleBullet.h"
#include "support/PlayTest.h"

#include <algorithm>

namespace {

constexpr int ARCADE = 3;

class ConsoleTest : public PlayTest {
protected:
    // Looked up on each call, so after restart() it gives the new fight's boss. The cast to a
    // reference throws if the current boss is of another kind.
    static GameBoy& boss() { return dynamic_cast<GameBoy&>(*game().boss->current()); }

    /// No boss star comes, so the phase changes only when the test says so.
    void begin()
    {
        startFight(ARCADE);
        playtest->afterTick = [] { game().boss->star->stop(); };
        hero().becameUnbreakable();
    }

    // A negative count means that the condition never came. ASSERT leaves only this helper, so the
    // calling test runs on after a failure here.
    void await(const std::function<bool()>& condition) { ASSERT_GE(ticksUntil(condition), 0); }

    void woundTo(int hp)
    {
        while (boss().hp() > hp)
            run("wound");
    }

    void reachDance()
    {
        begin();
        await([] { return boss().tipRoot->isActive(); });
        hero().cancelUnbreakable();
    }

    /// The second and the third phase each open with a formation.
    void reachBees(std::size_t formation)
    {
        begin();
        // Each entry of hpAndActionIdx holds in x the HP at which a phase begins, so formation 0
        // is the second phase's and 1 the third's. The hero is still unbreakable on return.
        woundTo(boss().bossData().hpAndActionIdx[formation].x);
        await([] { return hero().isInBeeMode(); });
    }

    /// Found as a player finds it: by the way that the tip points, and by its colour.
    static std::array<Cell, GameBoy::STEPS> readTips()
    {
        std::array<Cell, GameBoy::STEPS> cells{};
        for (std::size_t k = 0; k < cells.size(); ++k) {
            const SpriteAnimation& tip = *boss().arrowTip[k];
            for (const SpriteRenderer* arrow : boss().arrows) {
                // A tip and its arrow share exactly the same rotation, and that pairs them. The
                // arrow's position divided by the grid size is the cell to step on. A tip without
                // a match would leave its cell at {0, 0}, and of two matches the later would win.
                if (arrow->object().rotation == tip.object().rotation) {
                    EXPECT_EQ(arrow->color, tip.spr().color);
                    cells[k] = Cell{arrow->object().position / Setting::gridSize};
                }
            }
        }
        return cells;
    }

    static void landOn(Cell cell) { game().checkEat(cell); }

    static int arrowsLeft()
    {
        return int(std::ranges::count_if(boss().arrows, [](auto* arrow) { return arrow->object().isShown(); }));
    }
};

TEST(ConsolePieces, AreDrawnOverTheHerosColumn)
{
    const Russion::Layout wide{{{1, 0}, {2, 0}, {2, 1}}}, narrow{{{0, 1}, {1, 1}, {1, 0}}};
    // On a board whose last column is 4, the result is heroX - 1, held within 0 to 2 for the wide
    // piece and 0 to 3 for the narrow one: hero 0 gives -1, raised to 0, and hero 4 gives 3, which
    // the wide piece lowers to 2. With last column 2 the wide piece is not held at all, hence -1
    // and 1 below.
    const int wideColumns[] = {0, 0, 1, 2, 2}, narrowColumns[] = {0, 0, 1, 2, 3};
    for (int heroX = 0; heroX <= 4; ++heroX) {
        EXPECT_EQ(Russion::leftColumn(wide, heroX, 4), wideColumns[heroX]);
        EXPECT_EQ(Russion::leftColumn(narrow, heroX, 4), narrowColumns[heroX]);
    }
    EXPECT_EQ(Russion::leftColumn(wide, 0, 2), -1);
    EXPECT_EQ(Russion::leftColumn(wide, 2, 2), 1);
}

TEST_F(ConsoleTest, PiecesHurtAHeroWhoStandsStillAndTheRoundWaitsForTheLast)
{
    begin();
    hero().cancelUnbreakable();
    run("endure on");
    await([] { return boss().russions.activeCount() > 0; });
    await([] { return boss().russions.activeCount() == 0; });
    EXPECT_GT(hero().hitCount(), 0);
    run("expect boss.rounds == 1; until boss.rounds == 2 40");
}

TEST_F(ConsoleTest, AWrongStepStartsTheDanceOverAndFourRightOnesWinIt)
{
    reachDance();
    const auto steps = readTips();
    landOn(steps[0]);
    // Landing again on the step just taken is no mistake: the three landings so far take two
    // arrows of four. Next is steps[2], so steps[3] is the wrong one that brings all four back.
    landOn(steps[0]);
    landOn(steps[1]);
    EXPECT_EQ(arrowsLeft(), 2);

    landOn(steps[3]);
    landOn(steps[2]); // ignored while the tip shows the mistake
    EXPECT_EQ(arrowsLeft(), 2);
    tick(30);
    EXPECT_EQ(arrowsLeft(), 4);
    EXPECT_EQ(readTips(), steps);

    for (const Cell cell : steps)
        landOn(cell);
    run("until boss.rounds == 3 150; expect hero.hits == 0");
}

TEST_F(ConsoleTest, NoArrowIsEverWalledInByOthers)
{
    reachDance();
    // The arrows are laid out anew by each showDance(), so many rounds are needed to meet the rare
    // layouts. A side is open if the board has a cell there and no remaining arrow lies on it.
    for (int dance = 0; dance < 2000; ++dance) {
        boss().showDance();
        const auto arrows = boss().stepsLeft();
        for (const Cell arrow : arrows) {
            const auto isOpen = [&](Direction side) {
                return board().getGridData(arrow + stepOf(side)) &&
                       std::ranges::count(arrows, arrow + stepOf(side)) == 0;
            };
            using enum Direction;
            ASSERT_TRUE(isOpen(Top) || isOpen(Bottom) || isOpen(Left) || isOpen(Right));
        }
    }
}

TEST_F(ConsoleTest, AWrongStepAsTheArrowsAppearLeavesTheDanceWinnable)
{
    begin();
    await([] { return boss().arrowRoot->isActive(); });
    const auto steps = readTips();
    // The arrows are awaited here, not the tips as in reachDance(), so this mistake falls into the
    // moment of their appearing.
    landOn(steps[1]);
    tick(40);
    for (const Cell cell : steps)
        landOn(cell);
    EXPECT_EQ(arrowsLeft(), 0);
}

TEST_F(ConsoleTest, AMissedDanceCostsALifeOnAnyRowAndPlaysThroughAPhaseChange)
{
    reachDance();
    await([] { return boss().MISS->object().isActive(); });
    // Picks the direction in which there is a row to go to, so the hero really leaves the row on
    // which the dance was missed.
    run(hero().curPos().y > 0 ? "press down" : "press up");
    woundTo(boss().bossData().hpAndActionIdx[0].x);
    run("until hero.hits == 1 65; expect boss.rounds == 2; until boss.rounds == 3 150; expect boss.attack == Bee");
    EXPECT_FALSE(boss().MISS->object().isActive() || boss().tipRoot->isActive());
}

TEST_F(ConsoleTest, ShotsReachEveryPlaceOfBothFormations)
{
    for (const std::size_t formation : {0u, 1u}) {
        restart();
        reachBees(formation);
        EXPECT_FALSE(game().boss->generateCondition({2, 0}));
        boss().bee->stopAllRoutines(); // no diver may come to meet the shots
        run("until hero.input == true 40; press up; wait 20; expect hero.x == 1; expect hero.y == 0");
        run("press left; wait 200");
        // Column 0 was shot at first, after the step left, and now 1 to 4 follow. The loop ends
        // early once the last bee is gone and the hero leaves bee mode.
        for (int x = 1; x <= 4 && hero().isInBeeMode(); ++x)
            run("press right; wait 300");
        run("wait 60");
        EXPECT_FALSE(hero().isInBeeMode()) << formation;
        EXPECT_FALSE(game().boss->generateCondition);
    }
}

TEST_F(ConsoleTest, ADiverHurtsAHeroWhoStaysInItsPath)
{
    for (const std::size_t formation : {0u, 1u}) {
        restart();
        reachBees(formation);
        run("until hero.input == true 40");
        hero().cancelUnbreakable();
        hero().roleBullet->clear(); // so that no shot meets the diver first
        EXPECT_GE(ticksUntil([] { return hero().hitCount() > 0; }, 600), 0) << formation;
    }
}

TEST_F(ConsoleTest, HoweverAWaveEndsTheHeroIsOutOfBeeMode)
{
    enum End { HeroDies, PhaseChanges, BossDies };
    for (const End end : {HeroDies, PhaseChanges, BossDies}) {
        for (const int moment : {1, 30, 120}) { // blinking, flying to the bottom row, firing
            SCOPED_TRACE(fmt::format("end {}, frame {}", int(end), moment));
            restart();
            reachBees(0);
            tick(moment);
            if (end == HeroDies)
                killHero();
            else
                woundTo(end == BossDies ? 0 : boss().bossData().hpAndActionIdx[1].x);
            // Checked before revive(), so that the death itself must have ended bee mode and not
            // the new life.
            EXPECT_FALSE(hero().isInBeeMode());
            if (end == HeroDies)
                revive();

            tick(70);
            EXPECT_EQ(hero().roleBullet->flyingCount(), 0);
            EXPECT_FALSE(game().listeners.contains(hero().roleBullet));
            EXPECT_EQ(board().getGridData({0, 1})->tile->color, WHITE);
            if (end != BossDies) {
                const int row = hero().curPos().y;
                run(fmt::format("press {}; wait 20; expect hero.y != {}", row > 0 ? "down" : "up", row));
            }
        }
    }
}

TEST_F(ConsoleTest, ASetUpThatCannotBePlayedIsRefused)
{
    run("level 3");
    const auto read = [](std::string_view attack, const MapData& level) {
        // The doubled braces come out as single ones, so each attack is passed as bare fields.
        // Changes to level add up: the last case also lacks cell {2, 0}.
        const std::string text = fmt::format(
            R"({{"hp": {}, "dramaAudio": "music/boss-entrance", "hpAndActionIdx": [], "attacks": [{{{}}}]}})",
            level.bossHP, attack);
        readBoss(*findBossKind("console"), Data::parse(text, "console.json"), level);
    };
    constexpr auto BEES = R"("attackType": "Bee", "timeF": 100, "gapTimeF": 1, "gapI": 3)";
    MapData level = *board().curMapData;
    EXPECT_NO_THROW(read(BEES, level));
    EXPECT_THROW(read(R"("attackType": "Bee", "timeF": 100, "gapTimeF": 1, "gapI": 4)", level), DataError);
    EXPECT_THROW(read(R"("attackType": "Dance")", level), DataError);
    std::erase(level.grids, Cell{2, 0});
    EXPECT_THROW(read(BEES, level), DataError);
    level.mapScale = 0.8f;
    EXPECT_THROW(read(R"("attackType": "Russion", "timeF": 0.3)", level), DataError);
}

} // namespace
