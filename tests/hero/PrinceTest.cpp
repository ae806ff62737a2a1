/*
 * Drives the hero through scripted input and direct calls and checks which cell he ends on, what
 * hurts him and whether he still takes input. The fixture starts a level and pauses its bullets,
 * so that a stray hit cannot disturb a test. Most steps go through cellAfter, which runs a script,
 * lets the movement finish and returns the cell. Modes such as wind, bee and white lane are begun,
 * ended or cut short by death at chosen ticks, because their delayed parts must not act on a hero
 * who has moved on.
 */
#include "hero/BonusController.h"
#include "hero/BulletGenerator.h"
#include "hero/RoleBullet.h"
#include "hero/RoleSetting.h"
#include "hero/StarGenerator.h"
#include "services/UserDataController.h"
#include "support/Folders.h"
#include "support/PlayTest.h"
#include "support/QuietBoardTest.h"

namespace {

/// The island without bullets; the hero starts on (1, 2).
class PrinceTest : public PlayTest {
protected:
    void SetUp() override
    {
        run("level 0");
        game().bullet->pause();
    }

    Cell cellAfter(std::string_view lines)
    {
        // The 60 ticks let a step under way and one waiting behind it finish. The hero must then
        // stand exactly on the centre of the cell that he claims to be on.
        run(lines);
        tick(60);
        EXPECT_EQ(hero().tf->position, cellPosition(hero().curPos()));
        return hero().curPos();
    }

    static Vec2 near(Vec2 offset) { return hero().tf->worldPosition() + offset; }
};

TEST_F(PrinceTest, APressStepsOnTheNextTickAndOnlyTheLatestRequestWaits)
{
    run("press right");
    EXPECT_GT(hero().tf->position.x, cellPosition({1, 2}).x);
    // The step to (2, 2) is still under way when the three requests come. Each replaces the one
    // before, so only the last is carried out and leads to (2, 3).
    EXPECT_EQ(cellAfter("press left; press down; press up"), Cell(2, 3));
    EXPECT_EQ(hero().ani->spr().sortingOrder, 630);
}

TEST_F(PrinceTest, AHeldDirectionWalksOnUntilItIsReleasedEvenUnseen)
{
    EXPECT_EQ(cellAfter("press right 100"), Cell(4, 2));
    // No key-up event ever follows. Losing the focus has to end the hold, or the hero would walk
    // on past (3, 2) after the pause.
    input().keyEvent(Key::Left, true);
    EXPECT_EQ(cellAfter("wait 2; focus off; wait 30; focus on; click PauseView.onClickPlay"), Cell(3, 2));
}

TEST_F(PrinceTest, SwipesAndButtonsEachWorkOnlyInTheirMode)
{
    EXPECT_EQ(cellAfter("swipe down; wait 20; swipe right"), Cell(2, 1));
    userData().setOperation(1);
    game().onOperationChange();
    // The swipe and the key are ignored now, and the two buttons lead from (2, 1) over (2, 2) to
    // (3, 2).
    EXPECT_EQ(cellAfter("swipe left; press left; click KeyBoardButton:up; click KeyBoardButton:right"), Cell(3, 2));

    using enum Direction;
    // A swipe of 20 is too short and one of 23 counts. The longer axis decides, so (-30, 29) goes
    // left, and a tie goes to the vertical one: (30, 30) is up.
    const std::pair<Vec2, Direction> swipes[] = {
        {{20, 0}, None}, {{23, 0}, Right}, {{-30, 29}, Left}, {{30, 30}, Top}, {{-30, -30}, Bottom}};
    for (const auto& [delta, direction] : swipes)
        EXPECT_EQ(HeroControls::swipeDirection(delta), direction);
}

TEST_F(PrinceTest, AHeartyRoleGainsALifeEveryFewSecondsOfEndlessPlayOnly)
{
    global().roleSetting->curRoleData().Heart = 2;
    tick(4 * TICKS_PER_SECOND);
    EXPECT_EQ(hero().life(), 2); // not on a story level

    run("level 10");
    game().bullet->pause();
    const int life = hero().life();
    tick(4 * TICKS_PER_SECOND);
    EXPECT_EQ(hero().life(), life); // nor before the first move
    run("press right");
    // With Heart at 2 a life comes every two seconds, counted from the first move.
    EXPECT_NEAR(ticksUntil([&] { return hero().life() > life; }), 2 * TICKS_PER_SECOND, 2);
    // The pause lasts 200 ticks, longer than the whole interval of 120. If it counted, the next
    // life would come at once and not after more than 90 ticks of play.
    run("click MainUI.onClickPause; wait 200; click PauseView.onClickPlay");
    EXPECT_GT(ticksUntil([&] { return hero().life() > life + 1; }),
              3 * TICKS_PER_SECOND / 2); // the pause is not counted
}

TEST_F(PrinceTest, AnUnknownStoredSchemeFallsBackToSwipesAndKeys)
{
    const TempFolder folder;
    restart({.dataFolder = folder.path()});
    run("wait 2");
    prefs().setInt(UserDataController::CACHE_OPERATION, 7);
    restart({.dataFolder = folder.path()});
    // The bad value must still be stored, or the test would pass merely because it had been lost
    // or replaced.
    ASSERT_EQ(prefs().getInt(UserDataController::CACHE_OPERATION), 7);
    run("level 0");
    game().bullet->pause();
    EXPECT_EQ(cellAfter("press right"), Cell(2, 2));
}

TEST_F(PrinceTest, TheTutorialsMoveIsOneStep)
{
    prefs().setInt(UserDataController::CACHE_GUIDE_FIRST, 0);
    game().checkGuide();
    EXPECT_EQ(cellAfter("wait 40; click UIGuide.onClick"), Cell(2, 2));
    run("expect panels lacks UIGuide; expect running == true");
}

TEST_F(PrinceTest, OccupantsFrostAndTheMirrorsLineRefuseAStep)
{
    board().putSthOnMap(&scene().addChild(), {1, 3});
    EXPECT_EQ(cellAfter("press up"), Cell(1, 2));
    hero().frozen();
    EXPECT_EQ(cellAfter("press down"), Cell(1, 2));
    hero().unFrozen();

    hero().showAvatar();
    hero().avatarShowComplete();
    board().putSthOnMap(&scene().addChild(), {3, 1});
    // The mirror stands at column 4 - x in the hero's row. From (1, 2) a step down would put it on
    // the occupied (3, 1), so the hero stays as well; the step left is free and takes the mirror
    // to (4, 2).
    EXPECT_EQ(cellAfter("press down; wait 20; press left"), Cell(0, 2));
    EXPECT_EQ(hero().shadowTf->position, cellPosition({4, 2}));
    // checkDis measures from the hero alone, while checkHitDis also counts a hit on the mirror.
    EXPECT_FALSE(hero().checkDis(hero().shadowTf->worldPosition(), 20));
    EXPECT_TRUE(hero().checkHitDis(hero().shadowTf->worldPosition(), 20));
}

TEST_F(PrinceTest, AMirrorThatIsWalkedIntoAHolePlaysItsDeathAndTakesTheHeroAlong)
{
    hero().showAvatar();
    hero().avatarShowComplete();
    // The hero's step up to (1, 3) is harmless in itself, but it takes the mirror from (3, 2) to
    // (3, 3), which is now a hole.
    board().sortedMapData[3][3] = nullptr;
    run("press up; until hero.life == 0 20; wait 1");
    EXPECT_TRUE(game().heroDead());
    EXPECT_TRUE(hero().shadowAni->ani->isPlaying());
    EXPECT_EQ(hero().shadowAni->ani->_spriteList[0], hero().shadowAni->dead1[0]);
    revive();
    EXPECT_EQ(cellAfter(""), Cell(1, 2));
    EXPECT_FLOAT_EQ(hero().shadowAni->spr().color.a, 0.6f);
}

TEST_F(PrinceTest, HitTestsReachExactlyAsFarAsTheySay)
{
    Prince& prince = hero();
    prince.becameUnbreakable();
    EXPECT_TRUE(prince.checkHitDis(near({0, 19.9f}), 20));
    // (12, 16) is exactly 20 away, and the limit itself does not count as a hit.
    EXPECT_FALSE(prince.checkHitDis(near({12, 16}), 20));
    EXPECT_TRUE(prince.checkHitDisx(near({19, 0}).x, 20) && !prince.checkHitDisY(near({0, 20}).y, 20));
    // The argument limits the distance along x; the row has its own limit, which lets 19 pass and
    // stops 20.
    EXPECT_TRUE(prince.checkHitDisXSameY(near({34, 19}), 35) && !prince.checkHitDisXSameY(near({0, 20}), 35));
    // The reach is one-sided: a point 200 above the hero is hit although the argument is 10,
    // whereas one 10 below him is not.
    EXPECT_TRUE(prince.checkHitDisYSameX(near({19, 200}), 10));
    EXPECT_FALSE(prince.checkHitDisYSameX(near({25, 200}), 10) || prince.checkHitDisYSameX(near({0, -10}), 10));
    EXPECT_EQ(prince.hitCount(), 0);
}

TEST_F(PrinceTest, AHitProtectsForItsBlinkAndFlyersIgnoreTraps)
{
    global().roleSetting->curRoleData().flying = true;
    hero().hurt(1, HurtType::TRAP);
    // The first hit takes the life from 2 to 1 and the next two fall into its protection. That
    // ends with the blink, 126 ticks after the hit, so one tick more makes the last hit count.
    run("hurt 1; hurt 1; wait 125; hurt 1; expect hero.life == 1; wait 1");
    EXPECT_EQ(hero().ani->spr().color.a, 1);
    run("hurt 1; expect hero.life == 0; expect hero.input == false");
}

TEST_F(PrinceTest, NothingGivesADeadHeroItsInputBackAndAReviveEndsEveryMode)
{
    const std::pair<const char*, Action> modes[] = {
        {"wind", [] { hero().windMove(); }},
        {"white lane", [] { hero().onWhiteStart(); }},
        {"bee", [] { hero().onBeeStart(250, [](Vec2) { return false; }); }},
        {"step", [] { hero().move(Direction::Right); }},
    };
    for (const auto& [name, begin] : modes) {
        // The moments catch a mode just after its start, in the middle and late, so that death
        // meets different delayed steps still to come.
        for (const int moment : {2, 30, 150}) {
            SCOPED_TRACE(fmt::format("{} at {}", name, moment));
            SetUp();
            global().roleSetting->curRoleData().deadType =
                moment == 30 ? RoleData::DeadType::COW : RoleData::DeadType::ANI;
            run("press up; wait 20");
            begin();
            tick(moment);
            killHero();
            // Long enough for a callback of the interrupted mode to show itself by giving the
            // input back.
            run("wait 80; expect hero.input == false");
            revive();
            const Cell from = hero().curPos();
            // A target left over from the interrupted movement would differ from the hero's cell
            // and spoil the next step.
            EXPECT_EQ(hero().next(), from);
            EXPECT_EQ(cellAfter("press up"), from + Cell(0, 1));
            EXPECT_EQ(hero().roleBullet->flyingCount(), 0);
            EXPECT_EQ(hero().ani->spr().color.a, 1);
        }
    }
}

TEST_F(PrinceTest, EndingBeeModeCancelsAnEntryUnderWay)
{
    for (const int moment : {5, 30}) {
        hero().onBeeStart(250, [](Vec2) { return false; });
        tick(moment);
        hero().onBeeEnd();
        const Cell from = cellAfter("wait 100");
        EXPECT_EQ(hero().roleBullet->flyingCount(), 0);
        EXPECT_EQ(cellAfter("press up"), from + Cell(0, 1));
    }
}

TEST_F(PrinceTest, AStepUnderWayWhenAModeEndsStillLandsAndEats)
{
    const std::pair<Action, Action> modes[] = {
        {[] { hero().onBeeStart(250, [](Vec2) { return false; }); }, [] { hero().onBeeEnd(); }},
        {[] { hero().onWhiteStart(); }, [] { hero().onWhiteEnd(); }},
    };
    for (const auto& [begin, end] : modes) {
        SetUp();
        game().star->onBossShowStart();
        begin();
        // Running an empty script lets the mode's entry finish, so the target is the cell to the
        // right of where the hero really stands.
        const Cell target = cellAfter("") + Cell(1, 0);
        // The only spawn cell, so the next item drops there.
        board().sortedMapList = {board().getGridData(target)};
        // One star need not bring an item, so stars are eaten until one has dropped.
        while (game().bonus->items().empty())
            game().bonus->onEatStar();
        run("press right");
        // The mode ends one tick into the step. The step must still land, because the landing is
        // what eats the item.
        end();
        EXPECT_EQ(cellAfter(""), target);
        EXPECT_TRUE(game().bonus->items().empty());
        run("expect hero.input == true");
    }
}

TEST_F(PrinceTest, TheShrinkJudgesTheCellBeingLandedOnAndKillsOnce)
{
    EXPECT_EQ(cellAfter("press up 20"), Cell(1, 4));
    // The hero is leaving row 4, which the shrink takes away, for row 3, which stays. Judged by
    // the cell that he is leaving, he would die here.
    run("press down; wait 8"); // landing
    hero().checkReduce(0);
    run("expect hero.life == 2; wait 20; press up; wait 8");
    // Protection does not help against the shrink, and the second call must not count another hit
    // on a hero who is already dead.
    hero().becameUnbreakable();
    hero().checkReduce(0);
    hero().checkReduce(0);
    run("expect hero.hits == 1; expect hero.life <= 0");
    revive();
    EXPECT_EQ(cellAfter(""), Cell(1, 1));
}

TEST_F(PrinceTest, AGustPushesOneRowDownAndUndoesAStepUp)
{
    run("press left; wait 20");
    hero().windMove();
    EXPECT_EQ(cellAfter(""), Cell(0, 1));
    run("press up; wait 2");
    // The step is on its way to (0, 2), and the push goes one row down from there, which brings
    // the hero back to (0, 1).
    hero().windMove();
    EXPECT_EQ(cellAfter(""), Cell(0, 1));
    run("expect hero.input == true");
}

/// The meadow, whose pond is the hole at (2, 2); the hero starts on (1, 1).
class PrinceInTheMeadow : public PrinceTest {
protected:
    void SetUp() override
    {
        run("level 1");
        game().bullet->pause();
    }
};

TEST_F(PrinceInTheMeadow, AGustDuringASidewaysStepJudgesTheCellWhereTheHeroWillStand)
{
    // The way leads round the pond: (2, 1), (3, 1), (3, 2) and then (3, 3).
    EXPECT_EQ(cellAfter("press right; wait 20; press right; wait 20; press up; wait 20; press up"), Cell(3, 3));
    // Stepping left above the pond: a push would drop the hero into it, so there is none.
    run("press left; wait 2");
    hero().windMove();
    EXPECT_EQ(cellAfter(""), Cell(2, 3));
    run("expect hero.hits == 0; expect hero.life == 2; expect hero.input == true");
    // Stepping left away from it: the push brings the hero down beside the pond.
    run("press left; wait 2");
    hero().windMove();
    EXPECT_EQ(cellAfter(""), Cell(1, 2));
    run("expect hero.hits == 0; expect hero.life == 2; expect hero.input == true");
}

using PrinceOnTheTower = QuietBoardTest;

TEST_F(PrinceOnTheTower, AGustDoesNotPushTheHeroThroughAWallBelow)
{
    begin({{.mapItemType = MapItemType::WALL,
            .initStarNum = 1,
            .timeRange = {30, 30},
            .maxNum = 30,
            .numRate = {99, 99}}});
    walkTo({3, 5}); // the top row, with no wall above it
    game().mapItem->onEat(1);
    // Walls come at random places, so the test waits until one blocks the cell right below the
    // hero; 0 ticks would do as well, and only a timeout is negative.
    ASSERT_GE(ticksUntil([] { return !game().mapItem->checkMoveble({3, 4}); }), 0);
    hero().windMove();
    tick(30);
    EXPECT_EQ(hero().curPos(), Cell(3, 5));
    EXPECT_EQ(hero().tf->position, cellPosition({3, 5}));
    // A refused push must not leave the input switched off.
    EXPECT_TRUE(hero().takesInput());
}

} // namespace
