/*
 * Plays the boss of level 12 with a single attack that repeats, and checks positions by the cell
 * and timing by the tick. fight() brings the hero to cell (1, 1), swaps in a template with that
 * one attack, calls the boss and waits for the fight to begin. eggOn() builds on it and sends the
 * only egg to a chosen cell. Most tests tell the end of an attack by the round count, while the
 * entrance and the melting are run on the level's own boss.
 */
#include "bosses/snowman/SnowMan.h"

#include "board/backgrounds/ChriXBg.h"
#include "bosses/BossCatalog.h"
#include "bosses/BossController.h"
#include "framework/Data.h"
#include "support/PlayTest.h"

#include <set>

namespace {

class SnowManTest : public PlayTest {
protected:
    // The cast is unchecked, so this may be used only while the boss of level 12 is on stage.
    static SnowMan& boss() { return static_cast<SnowMan&>(*game().boss->current()); }

    // Takes the members of the attack without their braces: in the format text, two of each three
    // braces make a literal one and the third belongs to the placeholder.
    static BossTemplate withOnly(std::string_view attack)
    {
        const auto text = fmt::format(
            R"({{"hp": {}, "hpAndActionIdx": [], "dramaAudio": "music/boss-entrance", "attacks": [{{{}}}]}})",
            board().curMapData->bossHP, attack);
        return readBoss(snowmanKind(), Data::parse(text, "snowman.json"), *board().curMapData);
    }

    /// A fight of one attack, over and over, with no boss stars. No star has been eaten, so there is no ice either.
    void fight(std::string_view attack)
    {
        // The final expectations pin the starting cell, because the paths and hits in the tests
        // are worked out from (1, 1).
        run("level 12; press left; wait 20; press right; wait 20; expect hero.x == 1; expect hero.y == 1");
        board().curMapData->bossTf = std::make_shared<BossTemplate>(withOnly(attack));
        game().callBoss();
        run("until boss.fighting == true");
        game().boss->onTangleStart();
    }

    /// The boss's only egg, sent to that cell instead of its own.
    SnowBall& eggOn(Cell cell, float countdown)
    {
        fight(R"("attackType": "SnowBall", "valInt": 1, "timeF": 80, "restTime": 3)");
        // Waits for the boss to make its egg before taking a reference to it; on an empty list
        // there would be nothing to redirect.
        ticksUntil([] { return boss().snowballList.size() == 1; });
        SnowBall& egg = boss().snowballList[0];
        egg.drop(cell, countdown, 1, 80);
        ticksUntil([&] { return egg.hasDroped(); });
        return egg;
    }
};

TEST_F(SnowManTest, RowsFollowTheirPatternAtTheirSpacingAndTheLastBallEndsTheRound)
{
    const std::vector<std::string> patterns[] = {{"o...o", ".o.oo", "..o.o", "o..oo", ".o..o"},
                                                 {"oo..o", "..ooo", "ooo..", "o..oo", ".o.oo"},
                                                 {".oooo", "ooo.o", "o.ooo", "oooo.", "oo.oo"}};
    for (int pattern = 0; pattern < 3; ++pattern) {
        restart();
        fight(fmt::format(R"("attackType": "RollBall", "countI": {}, "timeF": 200, "gapTimeF": 100)", pattern));
        // Draws the balls at height 170 as a string with one letter for each column. Rows that
        // have already moved on are at another height and drop out. The exact comparison works
        // only while the newest row is still waiting there.
        const auto newestRow = [] {
            std::string row = ".....";
            boss().ballList.forEachActive([&](SnowManBall& ball) {
                if (ball.tf->position.y == 170)
                    row[std::size_t(ball.tf->position.x / Setting::gridSize)] = 'o';
            });
            return row;
        };
        ticksUntil([] { return boss().ballList.size() > 0; });
        // The first row is read 5 ticks after it appears and the others 30 ticks apart, at 35, 65,
        // 95 and 125, so a row that comes too early or too late breaks the match.
        tick(5);
        for (const std::string& row : patterns[pattern]) {
            EXPECT_EQ(newestRow(), row);
            tick(30);
        }
        EXPECT_EQ(hero().hitCount(), 1);
        // The hit has been counted, so the balls still rolling may no longer hurt while the test
        // waits for them to go.
        hero().becameUnbreakable();
        EXPECT_EQ(boss().roundCount(), 1);
        ticksUntil([] { return boss().ballList.activeCount() == 0; });
        // The limit of one tick ties the new round to the last ball's leaving.
        run("until boss.rounds == 2 1");
    }
}

TEST_F(SnowManTest, EveryEggGetsACellOfItsOwn)
{
    fight(R"("attackType": "SnowBall", "valInt": 20, "doubleDelay": 5, "timeF": 80)");
    tick(90);
    // Eggs on the same cell have equal coordinates and collapse into one entry, so 20 entries mean
    // 20 different cells.
    std::set<std::pair<float, float>> cells;
    for (const SnowBall& egg : boss().snowballList)
        cells.emplace(egg.tf->position.x, egg.tf->position.y);
    EXPECT_EQ(cells.size(), 20u);
    EXPECT_EQ(hero().hitCount(), 1) << "one lands on the hero, and is harmless from then on";
}

TEST_F(SnowManTest, AnEggIsKickedOnAndThenOffTheBoardWhichEndsTheRound)
{
    // The egg lies straight above the hero at (1, 1). The first press kicks it from (1, 2) to (1,
    // 3) and takes the digit from 9 to 8; the second sends it off the board.
    SnowBall& egg = eggOn({1, 2}, 9);
    run("press up; wait 20");
    EXPECT_EQ(egg.tf->position, cellPosition({1, 3}));
    EXPECT_EQ(egg.number->sprite, sprite("bosses/snowman/digit-8"));
    run("expect boss.rounds == 1; press up; until boss.rounds == 2 40");
    EXPECT_FALSE(egg.tf->isActive());
    EXPECT_EQ(hero().hitCount(), 0);
}

TEST_F(SnowManTest, ATurkeyWalksOnAndHurtsAfterItsRoundAndLeavesStraightAhead)
{
    // The hero stays at (1, 1). From (3, 1) the turkey walks left along row 1 and meets it once;
    // from (0, 2) and (0, 0) it keeps to column 0 and misses.
    const struct {
        Cell nest, exit;
        int hits;
    } cases[] = {{{3, 1}, {-1, 1}, 1}, {{0, 2}, {0, -1}, 0}, {{0, 0}, {0, 4}, 0}};
    for (const auto& [nest, exit, hits] : cases) {
        restart();
        SnowBall& egg = eggOn(nest, 1);
        EXPECT_NEAR(ticksUntil([] { return boss().roundCount() == 2; }), 60, 1);
        ticksUntil([&] { return !egg.tf->isActive(); });
        EXPECT_EQ(egg.tf->position, cellPosition(exit));
        EXPECT_EQ(hero().hitCount(), hits);
        // The round ended when the countdown did, so the turkey's leaving must not end another.
        EXPECT_EQ(boss().roundCount(), 2);
    }
}

TEST_F(SnowManTest, ACrossBallSplitsWhereTheHeroStoodAndStaysInPlayWhenSpent)
{
    fight(R"("attackType": "CrossBall", "countI": 1, "gapTimeF": 5, "timeF": 100)");
    // The ball splits at (1, 1) although the hero has moved to (2, 1). Its arms run along column 1
    // and row 1, and the one going right catches the hero.
    run("press right; wait 240");
    EXPECT_EQ(hero().hitCount(), 1) << "one step aside is still in an arm's way";
    const SnowManCrossBall& ball = boss().crossballList[0];
    const Cell ends[] = {{1, -1}, {1, 4}, {-1, 1}, {5, 1}};
    for (std::size_t arm = 0; arm < ball.anis.size(); ++arm)
        EXPECT_EQ(ball.anis[arm]->object().position, cellPosition(ends[arm]));
    run("expect boss.rounds == 1; until boss.rounds == 2 100");
    // The spent ball still counts as playing, so the next round cannot reuse it and the list grows
    // to two.
    EXPECT_TRUE(ball.isPlaying());
    EXPECT_EQ(boss().crossballList.size(), 2);
}

TEST_F(SnowManTest, HeMeltsToTheEndThenTheSleighLandsAndTheResultOpens)
{
    run("level 12 boss; endure on; chase boss != null");
    boss().onPrinceMoveComplete({0, 0}); // there is no attack yet
    run("until boss.fighting == true");
    // Both references are taken before the killing blow, while the boss is still whole, and are
    // read as he melts.
    const SpriteRenderer& piece = *boss().snowManAni->object().find<SpriteRenderer>();
    const ChriXBg& village = *board().bgObj->get<ChriXBg>();
    while (boss().hp() > 0)
        run("wound");

    // At 145 ticks the piece is almost melted but still shown. Ten ticks later it must be gone and
    // the sleigh replaced. The result is due at 300 in all, hence 300 - 155 = 145 more, give or
    // take one.
    tick(145);
    ASSERT_TRUE(piece.object().isShown());
    EXPECT_GT(piece.material->getFloat("_Amount"), 0.95f);
    EXPECT_TRUE(village.santa->isShown() && !village.drama->isShown());
    tick(10);
    EXPECT_TRUE(piece.object().isDestroyed());
    EXPECT_TRUE(!village.santa->isShown() && village.drama->isShown());
    EXPECT_NEAR(ticksUntil([] { return game().isOver(); }), 300 - 155, 1);
}

TEST_F(SnowManTest, AttacksThatCannotBePlayedAreRefused)
{
    run("level 12");
    // The patterns are numbered 0 to 2, so a countI of 3 is one too many, as is a valInt of 21
    // after the 20 eggs that found cells above.
    for (const char* attack :
         {R"("attackType": "RollBall", "timeF": 80, "countI": 3)", R"("attackType": "RollBall", "timeF": 0)",
          R"("attackType": "SnowBall", "timeF": 80, "valInt": 21)",
          R"("attackType": "SnowBall", "timeF": 80, "doubleDelay": 10)",
          R"("attackType": "CrossBall", "timeF": 80, "countI": 0)"})
        EXPECT_THROW(withOnly(attack), DataError) << attack;

    // Eggs need open cells: the search for a fifth among four would never end.
    MapData& level = *board().curMapData;
    // Both corners belong to the area, so (0, 0) to (1, 1) leaves 2 x 2 = 4 cells: four eggs fit
    // and five do not.
    level.restrictBeforeBoss = true;
    level.minLoc = {0, 0};
    level.maxLoc = {1, 1};
    EXPECT_NO_THROW(withOnly(R"("attackType": "SnowBall", "timeF": 80, "valInt": 4)"));
    EXPECT_THROW(withOnly(R"("attackType": "SnowBall", "timeF": 80, "valInt": 5)"), DataError);
}

TEST_F(SnowManTest, AStepDuringHisEntranceDoesNothing)
{
    run("level 12; press left; wait 20");
    game().callBoss();
    run("until boss != null");
    const Cell before = hero().curPos();
    run("press right; wait 20; expect boss.rounds == 0");
    // The step itself must succeed, or the test would not show that moving during the entrance
    // starts no round.
    EXPECT_NE(hero().curPos(), before);
    run("until boss.rounds == 1");
}

} // namespace
