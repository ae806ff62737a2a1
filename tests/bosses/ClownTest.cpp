/*
 * Plays the clown boss's attacks in real fights and checks where cards, rolls and balls go, whom
 * they hurt, and what deaths, phase changes and the end of the game do to a round under way.
 * startWith() puts the attack under test into the boss's own set-up before the fight starts, then
 * runs the game until the fight is on. After that the tests watch the clowns' pools of thrown
 * things frame by frame. The hook that runs after each tick stops the boss's star, so wounds come
 * from the test alone. That hook is a single slot: whoever sets it must stop the star as well.
 */
#include "bosses/clown/Clown.h"
#include "bosses/BossCatalog.h"
#include "bosses/BossController.h"
#include "bosses/Icon.h"
#include "bosses/clown/ClownBall.h"
#include "bosses/clown/ClownGroup.h"
#include "bosses/clown/ClownRoll.h"
#include "framework/Data.h"
#include "hero/CharacterAnimation.h"
#include "support/PlayTest.h"

#include <algorithm>

namespace {

using enum AttackType;

class ClownTest : public PlayTest {
protected:
    static ClownGroup& troupe() { return static_cast<ClownGroup&>(*game().boss->current()); }
    static float mirrorAlpha() { return hero().shadowAni->spr().color.a; }

    /// A fresh fight whose first round plays that attack with no rest.
    void startWith(BossAttackData attack, std::optional<BossAttackData> next = {})
    {
        restart();
        run("level 2 boss");
        hero().becameUnbreakable();
        run("chase boss != null");
        // The set-up is read-only to the game, so the cast is needed to change it. This must
        // happen between the boss's arrival and the fight, before the first round takes its
        // attack.
        auto& setUp = const_cast<BossSetting&>(troupe().bossData());
        setUp._dataList[0] = attack;
        // The stand-by second attack rests for 100 seconds, so after the first round nothing more
        // is thrown while a test looks.
        setUp._dataList[1] = next.value_or(BossAttackData{.attackType = ClownRoll, .gapTimeF = 1, .restTime = 100});
        run("until boss.fighting == true");
        playtest->afterTick = [] { game().boss->star->stop(); };
    }

    void changePhase()
    {
        // The first pair of the phase table holds the hit points at which the next phase starts.
        while (troupe().hp() > troupe().bossData().hpAndActionIdx[0].x)
            run("wound");
    }

    int thrown = 0; ///< Since countThrows().

    /// From now on, counts the main clown's throws frame by frame, and runs `everyFrame` after each frame.
    void countThrows(Action everyFrame = {})
    {
        thrown = 0;
        // `flying` starts as a snapshot of the present, so things already in the air are not
        // counted as throws. The lambda is mutable because it carries the snapshot from frame to
        // frame.
        playtest->afterTick = [this, everyFrame = std::move(everyFrame), flying = inFlight()]() mutable {
            game().boss->star->stop();
            fire(everyFrame);
            const std::vector<bool> now = inFlight();
            // Counts a change from idle to flying, whether the slot is new or reused. The slots
            // are compared by index with the rolls first, so a new roll would shift the balls: one
            // count should cover one kind of throw.
            for (std::size_t i = 0; i < now.size(); ++i)
                thrown += now[i] && (i >= flying.size() || !flying[i]);
            flying = now;
        };
    }

private:
    /// A roll's sights go up as it leaves the hand, and a ball comes into play.
    static std::vector<bool> inFlight()
    {
        const Clown& clown = *troupe().main;
        std::vector<bool> flying;
        for (const auto& roll : clown.rolls)
            flying.push_back(roll.sight->isActive());
        for (const ClownBall* ball : clown.balls)
            flying.push_back(!ball->isDead);
        return flying;
    }
};

TEST_F(ClownTest, EachHandDealsToItsOwnRows)
{
    const std::vector<int> ROWS[] = {{4, 2, 0}, {4, 1}, {4, 3, 2, 1, 0}};
    for (int mode = 0; mode < 3; ++mode) {
        // countI picks the hands: 0 and 1 are one hand each, 2 is both together.
        startWith({.attackType = ClownPoker, .timeF = 0.2f, .gapTimeF = 0.5f, .countI = mode});
        std::vector<int> rows;
        for (int frame = 0; frame < 300; ++frame, tick())
            troupe().main->porkers.forEachActive([&](SpriteAnimation& card) {
                // Rounded to the nearest row, so a small offset from the row's line does not
                // matter. Rows are kept in the order in which they first appear.
                const int row = int(std::round(card.object().position.y / Setting::gridSize));
                if (!std::ranges::count(rows, row))
                    rows.push_back(row);
            });
        EXPECT_EQ(rows, ROWS[mode]);
        // The dealing round is over and the second one has begun with its long rest; both hands
        // are back by then.
        EXPECT_EQ(troupe().roundCount(), 2);
        EXPECT_TRUE(troupe().main->aniLeft->isActive() && troupe().main->aniRight->isActive());
    }
}

TEST_F(ClownTest, ACardOrABallHurtsOnlyAHeroInItsWay)
{
    // The right hand alone deals to rows 4, 2 and 0; the hero waits out the rest on one of them, or between two.
    for (const int row : {2, 3}) {
        // A rest of 1.5 seconds is 90 ticks, enough for seven steps of 12 before the first card.
        // The shield comes off once the hero stands on its row.
        startWith({.attackType = ClownPoker, .timeF = 1, .gapTimeF = 0.5f, .countI = 0, .restTime = 1.5f});
        while (hero().curPos().y != row)
            run(hero().curPos().y < row ? "press up; wait 12" : "press down; wait 12");
        hero().cancelUnbreakable();
        // The second round begins when the dealing ends; the further 70 ticks let the last cards
        // fly past the hero.
        run("until boss.rounds == 2 300; wait 70");
        EXPECT_EQ(hero().hitCount(), row % 2 == 0 ? 1 : 0) << "on row " << row;
    }
    // A ball keeps to the column that it was thrown at, and hurts as it lands on the hero's row.
    for (const bool stepsAside : {false, true}) {
        startWith({.attackType = ClowBall, .timeF = 0.5f, .countI = 1});
        hero().cancelUnbreakable();
        // The ball exists from here on and its column is settled, so a step now takes the hero out
        // of its way.
        ASSERT_GE(ticksUntil([] { return !troupe().main->balls.empty(); }), 0);
        if (stepsAside)
            run(hero().curPos().x > 0 ? "press left" : "press right");
        ASSERT_GE(ticksUntil([] { return troupe().main->balls[0]->isDead; }, 300), 0);
        EXPECT_EQ(hero().hitCount(), stepsAside ? 0 : 1) << (stepsAside ? "aside" : "still");
    }
}

TEST_F(ClownTest, ARollHurtsWhereItLandsAndBreaksAtTheThirdBump)
{
    startWith({.attackType = ClownRoll, .gapTimeF = 1, .countI = 1});
    hero().cancelUnbreakable();
    const Cell cell = hero().curPos();
    const int hits = hero().hitCount();
    // The roll is due on the hero's own cell. A result above 66 also rules out one that lands
    // without the fall that gives the hero time to move.
    ASSERT_GT(ticksUntil([&] { return board().getSthOnMap(cell); }, 90), 66);
    EXPECT_EQ(hero().hitCount(), hits + 1);

    // A hero in column 0 has no cell to its left and steps aside to the right.
    const bool leavesLeft = cell.x > 0;
    run(leavesLeft ? "press left; wait 30" : "press right; wait 30");
    for (int bump = 1; bump <= 3; ++bump) {
        run(leavesLeft ? "press right; wait 30" : "press left; wait 30");
        // The hero stays outside on the third bump too: that one breaks the roll and frees the
        // cell, but does not carry the hero in.
        EXPECT_NE(hero().curPos(), cell);
        EXPECT_EQ(board().checkMovable(cell), bump == 3);
    }
}

TEST_F(ClownTest, AFallingRollsSightsLieOverTheHeroOnItsCellUntilItLands)
{
    const auto sortingOf = [](const SpriteRenderer& shown) { return Sorting{shown.sortingLayer, shown.sortingOrder}; };
    startWith({.attackType = ClownRoll, .gapTimeF = 1, .countI = 1, .restTime = 1});
    while (hero().curPos().y > 0) // in front of every other row
        run("press down; wait 12");
    const Cell cell = hero().curPos();
    ASSERT_GE(ticksUntil([] { return troupe().main->rolls.size() > 0; }, 150), 0);
    const auto& roll = troupe().main->rolls[0];
    const SpriteRenderer& sight = *roll.sight->get<SpriteRenderer>();

    int falling = 0;
    // Stops as soon as the roll occupies the cell, and gives up after 90 ticks. During the fall
    // the drawing order must be hero, sights, barrel, from back to front.
    for (; !board().getSthOnMap(cell) && falling < 90; ++falling, tick()) {
        ASSERT_TRUE(roll.sight->isActive()) << "after " << falling << " frames";
        ASSERT_EQ(roll.sight->position, cellPosition(cell));
        ASSERT_GT(sortingOf(sight), sortingOf(hero().ani->spr()));
        ASSERT_LT(sortingOf(sight), sortingOf(roll.ani->spr())) << "the barrel comes down in front of its sights";
    }
    EXPECT_GT(falling, 60);
    // On landing the sights give way to the tip, which is drawn behind the barrel.
    EXPECT_FALSE(roll.sight->isActive()) << "it would cover the standing barrel";
    EXPECT_TRUE(roll.tip->isActive());
    EXPECT_LT(sortingOf(*roll.tip->get<SpriteRenderer>()), sortingOf(roll.ani->spr()));
}

TEST_F(ClownTest, ABallLandsOnEveryRowStraightDownOrOffTheSide)
{
    for (const int path : {0, 1}) {
        startWith({.attackType = ClowBall, .timeF = 0.5f, .countI = 1, .gapI = path});
        ASSERT_GE(ticksUntil([] { return !troupe().main->balls.empty(); }), 0);
        const ClownBall& ball = *troupe().main->balls[0];
        for (int bounce = 0; bounce < 5; ++bounce) {
            // A row takes timeF, 0.5 seconds or 30 ticks. The ball has already used one of them in
            // the tick that made it appear, hence 29 for the first.
            tick(bounce == 0 ? 29 : 30);
            // Path 1 moves over one column per bounce: thrown at column 2 it lands on (2, 4), (3,
            // 3), (4, 2), (5, 1) and (6, 0). The tip marks the spot even past the side of the
            // board.
            const Cell cell{hero().next().x + path * bounce, 4 - bounce};
            EXPECT_LT(distance(ball.tf->position, cellPosition(cell)), 1) << path << ", bounce " << bounce;
            EXPECT_EQ(ball.tip->position, cellPosition(cell));
        }
        tick(60);
        EXPECT_TRUE(ball.isDead && !ball.tip->isActive());
    }
}

TEST_F(ClownTest, ThrowingGoesOnThroughTheHerosDeathAndStopsAtAPhaseChange)
{
    for (const AttackType type : {ClownRoll, ClowBall}) {
        for (const bool heroDies : {true, false}) {
            SCOPED_TRACE(fmt::format("{}, {}", Config::nameOf(type), heroDies ? "death" : "phase change"));
            startWith({.attackType = type, .timeF = 0.5f, .gapTimeF = 0.5f, .countI = 3});
            const Clown& clown = *troupe().main;
            const auto thrown = [&] { return clown.rolls.size() + std::ssize(clown.balls); };
            ASSERT_GE(ticksUntil([&] { return thrown() == 1; }), 0);
            heroDies ? killHero() : changePhase();
            // Ten times the gap of half a second, ample for the two throws that are left if the
            // attack goes on.
            tick(300);
            EXPECT_EQ(thrown(), heroDies ? 3 : 1);
            if (heroDies) {
                revive();
                EXPECT_EQ(troupe().roundCount(), 2);
                // The throws finished their round while the hero was dead, so the revive goes on
                // with the second attack instead of repeating the first.
                EXPECT_EQ(troupe().curAttackData(), &troupe().bossData()._dataList[1]) << "its round has ended";
            }
        }
    }
}

TEST_F(ClownTest, AReviveWhileTheThrowsGoOnPlaysTheirRoundAgain)
{
    startWith({.attackType = ClownRoll, .gapTimeF = 0.5f, .countI = 12, .restTime = 5});
    ASSERT_GE(ticksUntil([] { return troupe().main->rolls.size() > 0; }), 0);
    killHero();
    revive();
    // Replaces the hook that startWith() set, so it has to stop the star too.
    playtest->afterTick = [] {
        game().boss->star->stop();
        hero().becameUnbreakable(); // past the revive's shield
    };
    ASSERT_EQ(troupe().curAttackData(), &troupe().bossData()._dataList[0]);
    const int rounds = troupe().roundCount();
    // Only the new throws end it, after the rest: twelve of them, half a second apart. The old ones would have come
    // to their end during the rest.
    EXPECT_NEAR(ticksUntil([&] { return troupe().roundCount() > rounds; }, 900), 5 * 60 + 12 * 30, 10);
}

TEST_F(ClownTest, NoThrowOfARoundCutShortComesAfterTheReviveOrTheResultPanel)
{
    // The throws go on through the death; the revive or the end of the game comes as a toss begins, before the hand
    // lets go, or a throw later, as the hand winds up for a roll (it tosses the balls without a new wind-up).
    constexpr int COUNT = 8;
    constexpr float GAP = 0.5f;
    constexpr float REST = 2;
    for (const AttackType type : {ClownRoll, ClowBall}) {
        for (const bool revives : {true, false}) {
            // Lead 0 is the start of a toss; 0.5 * 60 - 4 = 26 frames later the next one is four
            // frames away.
            for (const int lead : {0, int(GAP * 60) - 4}) {
                SCOPED_TRACE(fmt::format("{}, {} {} frames after a toss", Config::nameOf(type),
                                         revives ? "revived" : "gave up", lead));
                startWith({.attackType = type, .timeF = 0.5f, .gapTimeF = GAP, .countI = COUNT, .restTime = REST});
                const Clown& clown = *troupe().main;
                const SpriteAnimation& hand = *clown.right->ani;
                countThrows();
                ASSERT_GE(ticksUntil([this] { return thrown == 1; }), 0);
                killHero();
                run("until panels has Continue; wait 20"); // until it takes a click
                // Waits for the hand to be still and then to move again, so the lead is measured
                // from the beginning of a toss and not from the middle of one.
                ASSERT_GE(ticksUntil([&] { return !hand.isPlaying(); }), 0);
                ASSERT_GE(ticksUntil([&] { return hand.isPlaying(); }, 120), 0);
                tick(lead);
                // At least two throws are still to come, so silence afterwards cannot mean that
                // the round had simply run out.
                ASSERT_LT(thrown, COUNT - 1) << "the round goes on";
                if (revives) {
                    run("click Continue.onClickVideo; until hero.life > 0 10");
                    const int rounds = troupe().roundCount();
                    // Counting starts again from 0, with whatever is still in the air left out.
                    countThrows([] { hero().becameUnbreakable(); }); // past the revive's shield
                    // Half of the two-second rest, 60 ticks; the second half follows after the
                    // look at the hand.
                    tick(int(REST * 30));
                    EXPECT_TRUE(clown.aniRight->isActive() && !clown.right->tf->isActive()) << "the hand is home";
                    tick(int(REST * 30));
                    EXPECT_EQ(thrown, 0) << "in the rest of the round played again";
                    ASSERT_GE(ticksUntil([&] { return troupe().roundCount() > rounds; }, 900), 0);
                    // The replayed round throws its full eight, neither continuing the old count
                    // nor adding leftovers to it.
                    EXPECT_EQ(thrown, COUNT);
                } else {
                    run("click Continue.onClickClose; expect panels has GameOverView");
                    countThrows();
                    tick(600);
                    EXPECT_EQ(thrown, 0) << "behind the result panel";
                }
            }
        }
    }
}

TEST_F(ClownTest, AnAttackWithoutARestKeepsItsOpeningPose)
{
    startWith({.attackType = ClownRoll, .gapTimeF = 1, .countI = 1}, BossAttackData{.attackType = CallSelf});
    // The second attack is given no rest, so it opens directly as the roll's round ends. isDouble
    // turns true only if that opening is played through and the second clown arrives.
    EXPECT_GE(ticksUntil([] { return troupe().isDouble; }, 200), 0);
}

TEST_F(ClownTest, TheSecondClownRepeatsTheAttackAndEndsTheRound)
{
    startWith({.attackType = CallSelf},
              BossAttackData{.attackType = ClownRoll, .gapTimeF = 1, .countI = 1, .doubleDelay = 2});
    run("until boss.rounds == 2");
    // One second of gap for the single roll and two of doubleDelay for the second clown make 180
    // ticks: the round lasts until the second clown is done.
    EXPECT_NEAR(ticksUntil([] { return troupe().roundCount() == 3; }), 180, 2);
    EXPECT_EQ(troupe().main->rolls.size(), 1);
    EXPECT_EQ(troupe().shadow->rolls.size(), 1);
}

TEST_F(ClownTest, HoweverTheTranceEndsTheMirrorIsVisibleAndTheHeroFree)
{
    // The trance is left alone, cut by a phase change, or cut by the hero's death. Each is tried
    // at three moments, as the trance passes through different stages.
    const Action interruptions[] = {[] {}, [this] { changePhase(); },
                                    [this] {
                                        killHero();
                                        tick(85);
                                        EXPECT_EQ(mirrorAlpha(), 0) << "it outlived the hero";
                                        revive();
                                    }};
    for (const Action& interrupt : interruptions) {
        for (const int moment : {15, 50, 85}) {
            startWith({.attackType = Avatar});
            tick(moment);
            EXPECT_FALSE(hero().takesInput());
            interrupt();
            EXPECT_GE(ticksUntil([] { return hero().takesInput(); }, 80), 0);
            tick(240);
            // Long after the trance the mirroring itself still holds; what has ended is the loss
            // of control.
            EXPECT_TRUE(hero().takesInput() && hero().isMirrored());
            EXPECT_GE(mirrorAlpha(), 0.6f);
        }
    }
}

TEST_F(ClownTest, TheMirrorFadesWithABossThatDiesInItsTrance)
{
    startWith({.attackType = Avatar});
    tick(20);
    while (troupe().hp() > 0)
        run("wound");
    tick(100);
    EXPECT_EQ(mirrorAlpha(), 0);
}

TEST_F(ClownTest, RefusesAttacksThatCouldNotBePlayed)
{
    run("level 2");
    const auto read = [](std::string_view attack) {
        // The attack text goes in straight after "attackType":, so it can bring further fields
        // along. The hit points come from the level, so a mismatch with it cannot be what is
        // refused.
        const auto text = fmt::format(R"({{"hp": {}, "hpAndActionIdx": [], "dramaAudio": "music/boss-entrance",
                                          "attacks": [{{"attackType": {}}}]}})",
                                      board().curMapData->bossHP, attack);
        readBoss(clownKind(), Data::parse(text, "clown.json"), *board().curMapData);
    };
    // Shows that the text around the attack is valid, so the refusals below are due to the
    // attacks: a fourth choice of hands, a ball with 0.2 seconds to a row, and a roll without its
    // timing.
    EXPECT_NO_THROW(read(R"("ClownPoker", "countI": 2)"));
    for (const char* attack : {R"("ClownPoker", "countI": 3)", R"("ClowBall", "timeF": 0.2)", R"("ClownRoll")"})
        EXPECT_THROW(read(attack), DataError) << attack;
}

} // namespace
