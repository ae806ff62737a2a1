/*
 * Drives the hub's chapter list with simulated clicks, drags and videos, and reads the outcome
 * from the purse, the scene being loaded and the static choices in GameController. A test opens
 * the list with a chosen purse and progress, then asks for a chapter and answers the box that
 * comes up. Where a button is out of reach or a second press must be harmless, the view's method
 * is called directly, so that the handler is tested and not just the button. The scroll view is
 * tested both through real pointer input and through its own methods.
 */
#include "MenuTest.h"
#include "framework/DataManager.h"
#include "screens/menus/LevelChooseView.h"
#include "screens/menus/UIScrollView.h"
#include "services/desktop/VideoService.h"

namespace {

class Chapters : public MenuTest {
protected:
    void open(int coins, int passed)
    {
        enterQuietHub(coins, passed);
        click("SecondView.onClickPlay");
    }

    // Needs the list to be open; the ticks give the box time to become clickable.
    void offer(int chapter)
    {
        click(fmt::format("LevelChooseView.showBoughtView:{}", chapter));
        tick(20);
    }
};

TEST_F(Chapters, OpenOnceABossWasMetAndOnlyAsFarAsThePlayerHasCome)
{
    prefs().setInt("hasMeetBoss", 1);
    open(0, 0);
    EXPECT_TRUE(canReach("LevelChooseView.showBoughtView:0"));
    EXPECT_FALSE(canReach("LevelChooseView.showBoughtView:1"));
    // Goes round the closed button: the method must refuse a chapter beyond the player's progress
    // by itself.
    hub().level->showBoughtView(1);
    tick(20);
    EXPECT_FALSE(canReach("PopUpBox.onClickOk"));

    open(0, 5);
    EXPECT_TRUE(canReach("LevelChooseView.showBoughtView:4")) << "the list scrolls to the player's chapter";
    // A different level is set beforehand, so that the 0 expected below can only come from the
    // click.
    GameController::_curMapIdx = 3;
    click("LevelChooseView.onClickPlay");
    EXPECT_EQ(GameController::_curMapIdx, 0);
    EXPECT_EQ(destination(), "main");
}

TEST_F(Chapters, ASkipIsPaidOnceAndOnlyWithEnoughCoins)
{
    // A skip costs 80, so 79 coins are one short and lead to the coin box instead of the level.
    open(79, 1);
    offer(1);
    click("PopUpBox.onClickOk");
    tick(20);
    EXPECT_EQ(destination(), "");
    click("CoinPopupBox.onClickCancel");

    // 79 + 121 makes 200, and one payment of 80 leaves 120. The three calls in a row stand for
    // hasty presses while the level is already loading; a second charge would leave 40.
    userData().onGetCoin(121);
    offer(1);
    LevelChooseView& list = *hub().level;
    list.onClickCoin();
    list.onClickCoin();
    list.onClickPlay();
    EXPECT_EQ(userData().coin(), 120);
    EXPECT_EQ(GameController::_curMapIdx, 1);
    EXPECT_TRUE(GameController::skipToBoss);
    EXPECT_EQ(destination(), "main");
}

TEST_F(Chapters, OnlyAWatchedVideoSkipsAndOnlyTenADay)
{
    // Nine of the day's ten videos are used up, which leaves exactly one. Neither the unavailable
    // video nor the one broken off below may use it, or the last offer could not succeed.
    userData().setVideoTime(9);
    open(0, 1);
    VideoService::instance().available = false;
    offer(1);
    // In this box the cancel button is the one that starts the video.
    click("PopUpBox.onClickCancelBtn");
    tick(30);
    EXPECT_TRUE(shows(getDoc("text15")));

    VideoService::instance().available = true;
    offer(1);
    click("PopUpBox.onClickCancelBtn");
    tick(10);
    click("Video.skip");
    tick(10);
    EXPECT_FALSE(GameController::skipToBoss);

    offer(1);
    click("PopUpBox.onClickCancelBtn");
    watchVideo();
    EXPECT_TRUE(GameController::skipToBoss);
    EXPECT_EQ(destination(), "main");

    // The watched video was the tenth, and the count must outlast the restart: paying is still
    // offered, the video no longer.
    restart();
    open(0, 1);
    offer(1);
    EXPECT_TRUE(canReach("PopUpBox.onClickOk"));
    EXPECT_FALSE(canReach("PopUpBox.onClickCancelBtn"));
}

TEST_F(Chapters, AHolidayLevelEndsTheNewLabelAndItsPageIsRemembered)
{
    open(0, 1);
    EXPECT_TRUE(shows("NEW!"));
    click("LevelChooseView.clickRight");
    tick(30);
    click("LevelChooseView.clickHoliday:12");
    EXPECT_EQ(GameController::_curMapIdx, 12);

    restart();
    // The list opens on the page that holds the current level, so 12 brings up the holidays and
    // one step left the story.
    GameController::_curMapIdx = 12;
    open(0, 1);
    EXPECT_TRUE(canReach("LevelChooseView.clickHoliday:11"));
    click("LevelChooseView.clickLeft");
    tick(30);
    EXPECT_TRUE(canReach("LevelChooseView.onClickPlay"));
    EXPECT_FALSE(shows("NEW!"));
}

TEST_F(Chapters, ADragFromACardScrollsAndGlidesWithoutChoosingIt)
{
    open(0, 1);
    UIScrollView& list = *hub().level->scrollView;
    list.scrollToTop();
    Vec2 finger = *placeOf("LevelChooseView.showBoughtView:1");
    input().pointerDown(finger);
    tick();
    // 75 pixels move the list 20 units, so 3.75 pixels make a unit. The throw takes its speed from
    // the last move alone: 5 pixels in a tick are 1.33 units, or 80 a second at 60 ticks. Half a
    // second of that adds 40 to the 20 already dragged.
    for (const float pixels : {70.0f, 5.0f}) {
        input().pointerMove(finger += Vec2{0, pixels});
        tick();
    }
    EXPECT_NEAR(list.disFromTop(), 20, 0.01) << "75 pixels";
    input().pointerUp(finger);
    tick(240);
    EXPECT_NEAR(list.disFromTop(), 60, 0.1) << "80 units a second, for half a second";
    // The list listens to the timer only while it glides and must take itself off at the end.
    EXPECT_FALSE(common::TimerManager::instance().listeners.contains(&list));
    EXPECT_FALSE(canReach("PopUpBox.onClickOk"));
}

TEST_F(Chapters, TheScrollViewKeepsToItsBoundsAndToOneAxisWhenLocked)
{
    open(0, 1);
    UIScrollView& view = *hub().level->scrollView;
    // The drag takes 8 units off the 30, and the throw would carry the list past the top, where it
    // has to stop at 0.
    view.setDisFromTop(30);
    view.onDown(view.object(), {});
    view.onDrag(view.object(), {.delta = {0, -30}});
    view.onUp(view.object(), {});
    tick(60);
    EXPECT_EQ(view.disFromTop(), 0);
    EXPECT_FALSE(common::TimerManager::instance().listeners.contains(&view)) << "a throw past an edge ends there";

    view.scrollY(1000);
    EXPECT_EQ(view.disFromTop(), view.contentHeight() - view.height());
    // With content shorter than the view, the bottom is the same place as the top, not a negative
    // distance.
    view.setContentHeight(10);
    view.scrollToBottle();
    EXPECT_EQ(view.disFromTop(), 0);

    view.setContentHeight(1000);
    view.setContentWidth(1000);
    // Locked, each drag moves only the axis with the larger share. Equal shares go to the
    // vertical, so (-75, 75) gives y 20; then (-75, 40) leaves y alone and moves x by -20.
    view.isHorizon = view.lockDirection = true;
    view.onDrag(view.object(), {.delta = {-75, 75}});
    EXPECT_EQ(view.content()->position, Vec2(0, 20));
    view.onDrag(view.object(), {.delta = {-75, 40}});
    EXPECT_EQ(view.content()->position, Vec2(-20, 20));
}

TEST_F(Chapters, TheSkipGuideTurnsBackToTheStoryPageItPointsAt)
{
    enterQuietHub(0, 1);
    // Has to follow enterQuietHub, which marks this guide as seen.
    prefs().setInt("guide_skip", 0);
    GameController::_curMapIdx = 12; // the list would open on the holidays
    click("SecondView.onClickPlay");
    followGuide();
    EXPECT_TRUE(canReach("PopUpBox.onClickOk")) << "the guide's chapter was out of reach";
}

} // namespace
