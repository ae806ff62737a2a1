/*
 * Plays the pop-up box, toasts, guide and free coin offer on a bare canvas, through clicks, drags
 * and counted ticks. build() adds the dialogs and sets a ladder of two payments, 100 and then 250
 * coins. Handlers made by note() append a letter to `notes`, so one string shows which ran and in
 * what order. Tests that restart the application call build() again to get new dialogs and
 * pointers.
 */
#include "engine/render/Camera.h"
#include "screens/Widgets.h"
#include "screens/dialogs/CoinBoughtView.h"
#include "screens/dialogs/CoinPopupBox.h"
#include "screens/dialogs/ProBoxModule.h"
#include "screens/dialogs/UIGuide.h"
#include "support/GuideCover.h"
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
    // The letter x marks handlers that must not run. The first box survives its OK button and
    // closes on cancel, giving "ab"; the second closes without its cancelHandler, as
    // closeEqualsCancle is false; the third adds one "c" despite two taps.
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
    // The second toast waits until the first has had its 96 ticks, then gets 96 of its own.
    EXPECT_NEAR(ticksUntil([&] { return toast.proText->text() == "two"; }), 96, 1);
    EXPECT_NEAR(ticksUntil([&] { return !toast.object().isActive(); }), 96, 1);
}

TEST_F(DialogsTest, AGuideEndsOnlyByATouchInItsHoleAfterTheLock)
{
    // The hole spans y from -70 to -50, so -40 misses it. The first tap hits it, but before any
    // tick, while the guide is still locked.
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
            // Half the text's width is added to its distance from the middle, so neither edge may
            // pass 64 units, even for targets at x = 62 or -62.
            EXPECT_LE(std::abs(at.x) + guide->describe->shownRect().size().x / 2, 64.01f) << text;
            EXPECT_NEAR(at.y, place.y > 0 ? 45 : -45, 0.01f);
            EXPECT_EQ(guide->hand->scale.y, place.y > 0 ? 1 : -1);
        }
    }
}

TEST_F(DialogsTest, AGuideLeavesWhatItExplainsInViewAndStillPointsAtItsTarget)
{
    struct Step {
        const char* layout;
        Vec2 target, size;
        std::vector<Rect> keep; // on the canvas
        const char* words;
    };
    const Rect card{{-65, -56}, {65, 4}};
    const std::vector<Step> steps{
        {"a card right above a button, and no words", {0, -73}, {84, 26}, {card}, ""},
        {"a board above a key in the corner", {30, -105}, {28, 28}, {{{-65, -88}, {65, 60}}}, "Tap an arrow to hop!"},
        {"a figure beside an arrow, a card below", {56, 54}, {20, 28}, {{{-30, 10}, {30, 90}}, card}, "Meet a hero!"},
    };
    const Vec2 half = Camera::main()->viewSize() * 0.5f;
    for (const Step& step : steps) {
        SCOPED_TRACE(step.layout);
        Object& target = ui::box(*canvas, "target", step.target, step.size);
        GuideData data{.target = &target, .callBack = note('a'), .content = step.words};
        // The guide takes these areas in world space, while a step gives them on the canvas.
        for (const Rect& area : step.keep)
            data.keepClear.push_back({canvas->toWorld(area.min), canvas->toWorld(area.max)});
        guide->show(data);

        GuideCover cover;
        // The cover is noted before the first tick as well as between the later ones, so a part
        // that crosses a kept area just while it moves is caught too.
        for (int i = 0; i < 90; ++i, tick())
            cover.note(*guide);
        for (const Rect& kept : data.keepClear)
            EXPECT_FALSE(cover.covers(kept));
        EXPECT_TRUE(cover.within({-half, half}));
        const Rect hole = worldRect(*guide->hole);
        EXPECT_LT(distance(hole.min, worldRect(target).min) + distance(hole.max, worldRect(target).max), 0.01f);
        EXPECT_TRUE(cover.handReaches(hole, 1));
        EXPECT_FALSE(cover.covers(Rect{hole.center() - Vec2{2}, hole.center() + Vec2{2}}));

        notes.clear();
        const Vec2 middle = pixelAt(step.target);
        drag(middle, middle);
        EXPECT_EQ(notes, "a") << "the hole still takes the tap";
        target.destroy();
    }
}

TEST_F(DialogsTest, FreeCoinsClimbTheLadderAndStartOverTheNextDay)
{
    const int before = userData().coin();
    openShop();
    watchForCoins();
    EXPECT_EQ(userData().coin(), before + 100);
    EXPECT_TRUE(shows("250"));
    // The gap of 3 has to run down first; at 60 ticks a second the offer is back after about four
    // seconds.
    EXPECT_NEAR(ticksUntil([] { return canReach("CoinPopupBox.onClickOk"); }), 4 * 60, 5);

    watchForCoins();
    EXPECT_EQ(userData().coin(), before + 350);
    EXPECT_TRUE(shows("+ 250")) << "the celebration shows what the last rung paid";
    EXPECT_TRUE(shows("100"));
    // Just under 14 hours are left until midnight, as the clock started at 10:00. The jump below,
    // 14 hours less 3 seconds, puts the restart at 23:59:57, and the offer must then reopen by
    // itself.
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

TEST_F(DialogsTest, ARungCountedOnNoDayIsNotTodays)
{
    setDate(1970, 1, 1); // day number 0, which an absent preference reads as
    restart();
    build();
    const int before = userData().coin();
    // No day is stored with this count. Taken for today's, it would put the player on the second
    // rung, which pays 250.
    prefs().setInt(UserDataController::TODAY_COIN_WATCH_ANDROID, 1);
    openShop();
    watchForCoins();
    EXPECT_EQ(userData().coin(), before + 100) << "the first rung";
}

TEST_F(DialogsTest, OpeningTheFreeCoinsTwiceKeepsTheCountdownRunning)
{
    openShop();
    openShop();
    watchForCoins();
    click("CoinPopupBox.onClickCancel");
    // More than 60 ticks shows that the gap is still being counted after the second show(), and
    // that it does end.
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
    // A skipped video leaves the rung unused, so the same offer can be taken again at once.
    EXPECT_EQ(userData().coin(), before);
    EXPECT_TRUE(canReach("CoinPopupBox.onClickOk"));
}

} // namespace
