/*
 * Plays games through scripted input and checks pausing, settling, reviving, skipping to the boss,
 * chaining levels and repeatability. Each test starts a level with `run`, moves the game on by
 * script or by direct calls, and compares the state that results.
 */
#include "board/hazards/MapItemController.h"
#include "engine/canvas/Slider.h"
#include "hero/RoleSetting.h"
#include "screens/play/MainUI.h"
#include "services/UserDataController.h"
#include "support/PlayTest.h"

#include <nlohmann/json.hpp>

namespace {

class GameFlowTest : public PlayTest {
protected:
    void pauseAndResume()
    {
        run("click MainUI.onClickPause; wait 30; expect timeScale == 0");
        run("click PauseView.onClickPlay; until timeScale == 1 30");
    }
};

TEST_F(GameFlowTest, ResumeRestoresOnlyWhatThePauseTook)
{
    // Pressing right during the pause must not start the game: `running` is still false after
    // resuming, and only the later press starts it.
    run("level 0; click MainUI.onClickPause; press right; wait 30; click PauseView.onClickPlay; wait 60");
    run("expect running == false; expect bullets == 0; expect hero.x == 1; press right");
    pauseAndResume();
    run("expect running == true");
    killHero();
    pauseAndResume();
    run("expect running == false; focus off; expect panels lacks PauseView");
    run("until panels has GameOverView 900; focus on; focus off; expect panels lacks PauseView");
    EXPECT_FALSE(game().canPause());
}

TEST_F(GameFlowTest, AGameIsSettledOnceWithTheRolesGreed)
{
    run("level 0; endure on; chase score == 5; endure off");
    global().roleSetting->curRoleData().greedyPercent = 10;
    game().onEatCoin(4, false);
    // These 100 stay out of the sum: 4 coins and twice the score of 5 give 14, the role's 10
    // percent makes that 15.4, and 15 is paid.
    game().onEatCoin(100, true);
    killHero();
    // The repeated calls must change nothing, or the coins would be added more than once.
    game().dead();
    game().onGameOver(false);
    game().onGameOver(false);
    game().onContinue(false);
    run("wait 600; expect coins == 15; expect hero.life <= 0; expect panels lacks Continue"); // (4 + 5 x 2) x 1.1
    EXPECT_EQ(userData().best(), 5);
    EXPECT_EQ(userData().infiniteBest(), 0);
}

TEST_F(GameFlowTest, AFreeRevivesVideoPlaysAtTheNextDeath)
{
    run("level 10; press right");
    killHero();
    revive();
    // No video appears after the first revival. It is still owed, and the next death shows it
    // before the game-over panel.
    run("expect running == true; expect hero.life == 1; expect panels lacks Video");
    killHero();
    run("until panels has Video 120; expect panels lacks GameOverView; until panels has GameOverView 400");
    run("wait 60; click GameOverView.clickPlay; until scene == Loading; until hero.input == true; expect level == 10");
}

TEST_F(GameFlowTest, SkippingCreditsTheEarlierLevelsAndFillsTheBarToTheLastStar)
{
    run("level 2 boss");
    const auto& levels = board().mapList;
    // The two skipped levels count in full, stars and boss health, while level 2 is one star
    // short. The bar shows level 2's share alone.
    EXPECT_EQ(game().starAmount(),
              levels[0].bossStar + levels[0].bossHP + levels[1].bossStar + levels[1].bossHP + levels[2].bossStar - 1);
    EXPECT_EQ(game().ui->hpBar->value(), float(levels[2].bossStar - 1));
    EXPECT_FALSE(GameController::skipToBoss);
}

TEST_F(GameFlowTest, TheBossCallStopsTheHazardsExceptInTheVillage)
{
    for (const auto& [level, stops] : {std::pair{3, true}, {12, false}}) {
        SCOPED_TRACE(level);
        run(fmt::format("level {} boss; endure on; chase boss != null", level));
        EXPECT_EQ(game().mapItem->isPause(), stops);
    }
}

TEST_F(GameFlowTest, AChainedLevelKeepsScoreAndLifeButStartsItsBarAfresh)
{
    run("level 0; endure on; chase score == 3; endure off; wait 60");
    const int life = hero().life();
    // Calling these directly ends the level without a boss fight, so the life noted above should
    // carry over unchanged.
    game().onBossDead();
    game().onPass();
    run("until level == 1; until hero.input == true; expect score == 3; expect passed == 1; expect running == false");
    EXPECT_EQ(hero().life(), life);
    EXPECT_FALSE(hero().isUnbreakable());
    EXPECT_EQ(game().ui->hpBar->value(), 0);
}

TEST_F(GameFlowTest, TheSameSeedAndInputGiveTheSameGame)
{
    const auto play = [this](std::uint64_t seed) {
        restart({.seed = seed});
        run("level 10; endure on; chase frame == 2500");
        // The next random value is part of the result, so runs that end in the same state but drew
        // a different number of random values can still be told apart.
        return playtest->state().dump() + std::to_string(rng().value());
    };
    const std::string first = play(7);
    EXPECT_EQ(play(7), first);
    EXPECT_NE(play(8), first);
}

} // namespace
