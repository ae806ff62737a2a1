#include "engine/render/Camera.h"
#include "screens/Widgets.h"
#include "screens/dialogs/CoinBoughtView.h"
#include "screens/dialogs/CoinPopupBox.h"
#include "screens/dialogs/ProBoxModule.h"
#include "screens/dialogs/UIGuide.h"
#include "support/ScreenTest.h"

namespace {

class DialogsTest : public ScreenTest {
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        build();
    }

    void build()
    {
        canvas = &ui::addCanvas(scene()).object();
        guide = &addGuide(*canvas);
        shop = &addCoinBoughtView(*canvas);
        addPopUpBox(*canvas);
        addToast(*canvas);
        setting().DailyAndroidCoin = {100, 250};
        setting().androidCoinGap = {0, 3};
    }

    void openShop()
    {
        shop->show();
        tick(20);
    }

    void watchForCoins()
    {
        click("CoinPopupBox.onClickOk", 2);
        watchVideo();
    }

    Vec2 pixelAt(Vec2 onCanvas) { return Camera::main()->worldToScreen(canvas->toWorld(onCanvas)); }
    Action note(char letter)
    {
        return [this, letter] { notes += letter; };
    }

    Object* canvas = nullptr;
    UIGuide* guide = nullptr;
    CoinBoughtView* shop = nullptr;
    std::string notes;
};

TEST_F(DialogsTest, RequestsTakeTurnsAndEachButtonRunsItsOwnHandler)
{
    PopUpBox& box = PopUpBox::instance();
    box.show({.content = "stays", .okHandler = note('a'), .cancelHandler = note('b'), .hideAfterChoose = false});
    box.show({.content = "quiet", .cancelHandler = note('x'), .closeEqualsCancle = false});
    box.show({.content = "choice", .hasCancle = true, .okHandler = note('x'), .cancelHandler = note('c')});
    tick(20);
    EXPECT_FALSE(canReach("PopUpBox.onClickCancelBtn"));
    click("PopUpBox.onClickOk");
    EXPECT_TRUE(shows("stays"));
    click("PopUpBox.onClickCancel");
    tick(20);
    EXPECT_TRUE(shows("quiet"));
    click("PopUpBox.onClickCancel");
    tick(20);
    click("PopUpBox.onClickCancelBtn", 2);
    EXPECT_EQ(notes, "abc");
    EXPECT_FALSE(box.object().isActive());
}

TEST_F(DialogsTest, ToastsFollowEachOther)
{
    ProBoxModule& toast = ProBoxModule::instance();
    toast.show("one");
    toast.show("two");
    EXPECT_NEAR(ticksUntil([&] { return toast.proText->text() == "two"; }), 96, 1);
    EXPECT_NEAR(ticksUntil([&] { return !toast.object().isActive(); }), 96, 1);
}

TEST_F(DialogsTest, AGuideEndsOnlyByATouchInItsHoleAfterTheLock)
{
    const Vec2 inside = pixelAt({30, -60}), outside = pixelAt({30, -40});
    guide->show({.target = &ui::box(*canvas, "target", {30, -60}, {20, 20}), .callBack = note('a')});
    drag(inside, inside);
    tick(30);
    drag(outside, outside);
    EXPECT_EQ(notes, "");
    drag(inside, outside);
    drag(inside, inside);
    EXPECT_EQ(notes, "a");
    EXPECT_FALSE(guide->object().isActive());
}

TEST_F(DialogsTest, AGuidesTextStaysOnScreenOnTheFarSideOfItsHole)
{
    for (const std::string text : {"Over here", "A text that is far too long to stand on a single line"}) {
        for (const Vec2 place : {Vec2{-62, 100}, Vec2{62, -100}}) {
            guide->show({.target = &ui::box(*canvas, "target", place, {20, 20}), .content = text});
            const Vec2 at = guide->describe->object().position;
            EXPECT_LE(std::abs(at.x) + guide->describe->shownRect().size().x / 2, 64.01f) << text;
            EXPECT_NEAR(at.y, place.y > 0 ? 45 : -45, 0.01f);
            EXPECT_EQ(guide->hand->scale.y, place.y > 0 ? 1 : -1);
        }
    }
}

TEST_F(DialogsTest, FreeCoinsClimbTheLadderAndStartOverTheNextDay)
{
    const int before = userData().coin();
    openShop();
    watchForCoins();
    EXPECT_EQ(userData().coin(), before + 100);
    EXPECT_TRUE(shows("250"));
    EXPECT_NEAR(ticksUntil([] { return canReach("CoinPopupBox.onClickOk"); }), 4 * 60, 5);

    watchForCoins();
    EXPECT_EQ(userData().coin(), before + 350);
    EXPECT_TRUE(shows("+ 250")) << "the celebration shows what the last rung paid";
    EXPECT_TRUE(shows("100"));
    EXPECT_TRUE(shop->box->countDown->text().starts_with("13:59:"));
    EXPECT_FALSE(canReach("CoinPopupBox.onClickOk"));

    *config.startDate += 14 * 3600 - 3; // just before midnight
    restart();
    build();
    openShop();
    EXPECT_FALSE(canReach("CoinPopupBox.onClickOk"));
    EXPECT_GT(ticksUntil([] { return canReach("CoinPopupBox.onClickOk"); }), 0);
    watchForCoins();
    EXPECT_EQ(userData().coin(), before + 450);
}

TEST_F(DialogsTest, OpeningTheFreeCoinsTwiceKeepsTheCountdownRunning)
{
    openShop();
    openShop();
    watchForCoins();
    click("CoinPopupBox.onClickCancel");
    EXPECT_GT(ticksUntil([] { return canReach("CoinPopupBox.onClickOk"); }), 60);
}

TEST_F(DialogsTest, ASkippedVideoPaysNothing)
{
    const int before = userData().coin();
    openShop();
    click("CoinPopupBox.onClickOk");
    tick(30);
    click("Video.skip");
    tick(5);
    EXPECT_EQ(userData().coin(), before);
    EXPECT_TRUE(canReach("CoinPopupBox.onClickOk"));
}

} // namespace
