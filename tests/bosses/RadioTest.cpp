/*
 * Plays the radio boss through attacks written as JSON in the tests. fight() loads level 4 and
 * swaps in a boss template parsed from those attacks before the boss appears. The tests then
 * advance the game by script commands and ticks, and watch the round count, the hero's hits and
 * the pieces under the boss's root. The tangle tests also read the path the boss has laid and walk
 * the hero along it. Attacks that cannot be played are checked without a fight, by parsing alone.
 */
#include "bosses/radio/Radio.h"

#include "bosses/BossCatalog.h"
#include "bosses/BossController.h"
#include "bosses/CellMarks.h"
#include "engine/core/Preferences.h"
#include "framework/Data.h"
#include "support/PlayTest.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr const char* LANE = R"({"attackType": "DontSetWhite", "timeF": 100, "countI": 4, "doubleDelay": 80})";

// Doubled braces are literal ones to fmt, so only countI and valInt are filled in.
std::string tangle(int tiles, int signs)
{
    return fmt::format(R"({{"attackType": "Tangle", "timeF": 3, "gapTimeF": 0.5, "doubleDelay": 0.6,
                            "countI": {}, "valInt": {}}})",
                       tiles, signs);
}

class RadioTest : public PlayTest {
protected:
    // The cast throws std::bad_cast if the current boss is of another kind.
    static Radio& boss() { return dynamic_cast<Radio&>(*game().boss->current()); }

    // Takes the hp from the loaded level, so a level must be running first. With hpAndActionIdx
    // empty, no hp threshold divides the attacks into phases.
    static BossTemplate withAttacks(std::string_view attacks)
    {
        const MapData& level = *board().curMapData;
        const auto json =
            fmt::format(R"({{"hp": {}, "hpAndActionIdx": [], "dramaAudio": "music/boss-entrance", "attacks": [{}]}})",
                        level.bossHP, attacks);
        return readBoss(radioKind(), Data::parse(json, "test"), level);
    }

    void fight(std::string_view attacks)
    {
        run("level 4 boss; endure on");
        board().curMapData->bossTf = std::make_shared<BossTemplate>(withAttacks(attacks));
        // Protected through the entrance and released once the fight is on, so that the hits
        // counted later come from the attacks under test.
        hero().becameUnbreakable();
        run("chase boss != null; until boss.fighting == true");
        hero().cancelUnbreakable();
    }

    template <class Piece>
    static std::vector<Piece*> shown()
    {
        return boss().root->getAll<Piece>();
    }

    static const TangleData& entry(int index) { return boss().tanglePath().at(std::size_t(index)); }

    // An ASSERT here leaves only this helper; the calling test runs on after a failure.
    void waitForInputOnPath()
    {
        ASSERT_GE(ticksUntil([] { return !boss().tanglePath().empty() && hero().takesInput(); }), 0);
    }

    // Meant for a neighbouring cell, since it presses one key, and x goes before y. From {2, 2} to
    // {3, 2} the way is {1, 0}, which presses "right". For the hero's own cell it would press
    // "up", and the check after it would fail.
    void stepTo(Cell cell)
    {
        const Cell way = cell - hero().curPos();
        run(fmt::format("press {}; wait 15", way.x < 0 ? "left" : way.x > 0 ? "right" : way.y < 0 ? "down" : "up"));
        ASSERT_EQ(hero().curPos(), cell);
    }
};

TEST_F(RadioTest, APatternThatOpensWithARestIsPlayedOutAndHurts)
{
    for (const char* attack :
         {R"({"attackType": "Music", "timeF": 200, "gapTimeF": 0.5, "countI": 1, "gapI": -1, "valInt": 6,
              "doubleDelay": 90})",
          R"({"attackType": "Rap", "timeF": 900, "gapTimeF": 0.6, "countI": -1, "gapI": 8, "doubleDelay": 900})"}) {
        SCOPED_TRACE(attack);
        restart();
        fight(attack);
        // The opening rest must not be taken for the end of the pattern, which would finish the
        // round early.
        EXPECT_GT(ticksUntil([] { return boss().roundCount() == 2; }), 5 * TICKS_PER_SECOND);
        EXPECT_TRUE(shown<MusicData>().empty() && shown<RapData>().empty());
        EXPECT_GT(hero().hitCount(), 0);
    }
}

TEST_F(RadioTest, OnlyAYellowNoteFindsAHeroOnAnotherRowAndItsRowIsMarkedFirst)
{
    constexpr int IN_TIME = 12; // frames, about as long as a step
    // Brings each sprite into the root's space and rounds it to a cell, so a mark at 2.98 cells
    // counts as column 3. Sorting layer and order tell floor marks from the other sprites.
    const auto heroCellIsMarked = [] {
        return std::ranges::any_of(shown<SpriteRenderer>(), [](const SpriteRenderer* mark) {
            const Vec2 at = boss().root->toLocal(mark->object().worldPosition()) / Setting::gridSize;
            return mark->sortingLayer == SortingLayer::Board && mark->sortingOrder >= FLOOR_MARK_ORDER &&
                   Cell{int(std::lround(at.x)), int(std::lround(at.y))} == hero().curPos();
        });
    };
    for (const int yellow : {0, 1}) {
        SCOPED_TRACE(fmt::format("yellow {}", yellow));
        restart();
        fight(fmt::format(R"({{"attackType": "Music", "timeF": 150, "countI": 2, "gapI": -1, "valInt": {},
                               "doubleDelay": 90}})",
                          yellow));
        run("press up 60; expect hero.y > 0");
        // markedFor counts the checks in a row that found the hero's cell marked, and falls to 0
        // when the mark goes. A hit takes the count from before its own tick, so a mark that
        // appears together with the hit does not help. If no hit is seen, markedAtHit stays -1 and
        // fails the comparison with IN_TIME.
        int markedFor = 0, markedAtHit = -1, everMarked = 0;
        ASSERT_GE(ticksUntil([&] {
                      const int hits = hero().hitCount();
                      tick();
                      if (hero().hitCount() > hits)
                          markedAtHit = markedFor;
                      markedFor = heroCellIsMarked() ? markedFor + 1 : 0;
                      everMarked += markedFor > 0;
                      return boss().roundCount() == 2;
                  }),
                  0);
        // The loop value serves as valInt and as the number of hits expected.
        EXPECT_EQ(hero().hitCount(), yellow);
        if (yellow)
            EXPECT_GE(markedAtHit, IN_TIME) << "the note jumped on to a row that was not marked";
        else
            EXPECT_EQ(everMarked, 0) << "the row that the note runs along is the only one marked";
    }
}

TEST_F(RadioTest, TheLaneHoldsTheHeroForARedKeyAndOpensForATangle)
{
    fight(fmt::format("{}, {}", LANE, tangle(6, 0)));
    run("press down 50"); // or the first key would jump before the hero is in the lane
    ticksUntil([] { return hero().isInWhiteLane(); });
    // Neither key may move the hero out of its place while it is in the lane.
    run("press up 15; press left 15; expect hero.x == 2; expect hero.y == 0");
    const WhiteData& key = *shown<WhiteData>().front();
    // The key is on the positive side now and on the negative side when the hit is counted, so it
    // hurts only after crossing x = 0.
    EXPECT_GT(key.object().position.x, 0);
    run("until hero.hits == 1 120");
    EXPECT_LT(key.object().position.x, 0);

    run("until boss.attack == Tangle");
    waitForInputOnPath();
    EXPECT_FALSE(hero().isInWhiteLane());
    EXPECT_FALSE(game().boss->generateCondition({3, 0})) << "stars stay out of the lane";
}

TEST_F(RadioTest, APathThatCrossesItselfIsWalkedUnhurtToTheStar)
{
    // Every tile is still out when the hero gets to the first crossing, and there are more of them than cells.
    fight(R"({"attackType": "Tangle", "timeF": 20, "gapTimeF": 0.01, "doubleDelay": 0.02, "countI": 30})");
    waitForInputOnPath();
    tick(200);
    run("chase boss.rounds == 2");
    run("chase boss.hp == 13 100; expect hero.hits == 0; expect cells == 24");
}

TEST_F(RadioTest, ANewcomerWaitsForTheSecondTileAndMustMindTheSigns)
{
    fight(tangle(2, 3));
    waitForInputOnPath();
    EXPECT_TRUE(entry(1).isAlive());
    // Stepping on a tile while its sign forbids costs a hit, as the second round shows, so the
    // first step waits for the sign to change.
    ticksUntil([] { return !entry(0).tile->forbids(); });
    stepTo(entry(0).loc);
    EXPECT_EQ(hero().hitCount(), 0);
    // The correct step is remembered in the preferences. In the next round the hero gets its input
    // back before the second tile is alive.
    EXPECT_EQ(prefs().getInt("tangle_right"), 1);
    run("chase boss.rounds == 2; expect hero.hits == 0");

    waitForInputOnPath();
    EXPECT_FALSE(entry(1).isAlive());
    stepTo(entry(0).loc);
    EXPECT_EQ(hero().hitCount(), 1) << "the sign said stop";
}

TEST_F(RadioTest, LeavingThePathHurtsAfterACorrectStepAndSoDoesATileThatRunsOut)
{
    fight(tangle(2, 0));
    waitForInputOnPath();
    const Cell start = hero().curPos();
    stepTo(entry(0).loc);
    // Going back to the start leaves the path after one correct step, which is the first hit. The
    // second comes when the path is left to run out.
    stepTo(start);
    run("expect hero.hits == 1; until boss.rounds == 2; expect hero.hits == 2");
}

TEST_F(RadioTest, APathWithNowhereToGoStaysOnTheBoard)
{
    const auto isOnBoard = [](Cell cell) { return cell == Cell{2, 2} || cell == Cell{3, 2}; };
    // Only two cells are allowed, so the path has to reuse them. All ten red entries must still be
    // found, one more than countI.
    const auto path = layTanglePath({2, 2}, {.countI = 9, .valInt = 10}, isOnBoard);
    EXPECT_TRUE(std::ranges::all_of(path, isOnBoard, &TangleData::loc));
    EXPECT_EQ(std::ranges::count(path, true, &TangleData::isRed), 10);
}

TEST_F(RadioTest, RefusesAttacksThatCouldNotBePlayed)
{
    // The level supplies the map data that withAttacks() reads; no boss is called.
    run("level 4");
    // Some entries lie just past what is played above: the lane takes a countI of 4 but not 5, and
    // tangle(2, 3) has one sign more than tiles where tangle(4, 6) has two.
    for (const std::string& attack :
         std::vector<std::string>{R"({"attackType": "Music", "timeF": 100, "countI": -1, "gapI": -1})",
                                  R"({"attackType": "Music", "timeF": 100, "countI": 0, "gapI": 4})",
                                  R"({"attackType": "Rap", "timeF": 100, "countI": 15, "doubleDelay": 200})",
                                  R"({"attackType": "Rap", "timeF": 100, "countI": 3, "doubleDelay": 0})",
                                  R"({"attackType": "DontSetWhite", "timeF": 100, "countI": 5})",
                                  R"({"attackType": "DontSetWhite", "timeF": 100, "countI": -1})",
                                  R"({"attackType": "DontSetWhite", "timeF": 0})", tangle(1, 0), tangle(4, 6)})
        EXPECT_THROW(withAttacks(attack), DataError) << attack;
}

} // namespace
