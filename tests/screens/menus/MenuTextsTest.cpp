/*
 * Walks through the screens in each of the five languages and checks every visible text for fit,
 * place, size and line breaks. One long test moves from scene to scene and calls check() at each
 * stop, so a step depends on the ones before it: a box left open would block the next click. A
 * second test compares two labels of the hub with each other.
 */
#include "MenuTest.h"
#include "board/GameController.h"
#include "engine/canvas/Canvas.h"
#include "engine/render/Camera.h"
#include "framework/DataManager.h"
#include "hero/RoleSetting.h"
#include "screens/menus/BonusUpgradeView.h"
#include "screens/menus/LevelChooseView.h"
#include "screens/play/MainUI.h"

namespace {

class MenuTexts : public MenuTest, public testing::WithParamInterface<int> {
protected:
    // Waits first, so that texts are measured after the screens have moved in. The view is centred
    // on the origin, hence the limits at plus and minus half its width.
    void check()
    {
        tick(30);
        const Vec2 half = Camera::main()->viewSize() * 0.5f;
        for (Text* text : visibleTexts()) {
            const Rect area = boundsOf(text->shownRect(), text->object().worldTransform());
            EXPECT_FALSE(text->overflows()) << text->text();
            EXPECT_TRUE(area.min.x >= -half.x && area.max.x <= half.x) << text->text();
            EXPECT_GE(text->shownFontSize(), 5.4f) << text->text();
            EXPECT_FALSE(leavesAWidow(*text)) << text->text();
        }
    }
};

TEST_P(MenuTexts, FitTheirBoxesAtAReadableSize)
{
    userData().setLanguage(GetParam());
    changeScene("home");
    tick(60);
    check();
    changeScene("cg");
    check();
    click("CGView.end");
    check();
    changeScene("main");
    game().ui->allPassUI->show();
    check();
    // Entered plainly first, with the gift still waiting, so that its texts are checked too; the
    // quiet hub follows.
    enterHub();
    check();

    enterQuietHub(99999, 5);
    // One step for each role, so the wrapping row shows them all and ends where it began.
    for (std::size_t i = 0; i < global().roleSetting->roleList.size(); ++i) {
        click("SecondView.onClickRight");
        check();
    }
    click("SecondView.onClickSetting");
    check();
    click("SettingView.onClickOperation"); // the other way to play has words of its own
    check();
    click("SettingView.onClickOperation");
    click("SettingView.onClickQuitSetting");

    click("SecondView.onClickUpgrade");
    for (int i = 0; i < 5; ++i) {
        check();
        // Shifts the row directly instead of through the arrows, so the view has to be told of the
        // change by hand.
        hub().bonusUpgradeView->content->position.x -= 52;
        hub().bonusUpgradeView->onValChange();
    }
    click("BonusUpgradeView.onClickQuit");

    click("SecondView.onClickPlay");
    click("LevelChooseView.showBoughtView:3");
    check();
    click("PopUpBox.onClickCancel");
    click("LevelChooseView.clickRight");
    check();
}

TEST_P(MenuTexts, TheHubsTwoSmallButtonsSpeakAtOneSize)
{
    userData().setLanguage(GetParam());
    // A missing label is reported as a failure here; without that, two missing ones would both
    // give 0 and count as equal.
    const auto sizeOf = [](const std::string& shown) {
        for (Text* text : visibleTexts())
            if (text->plainText() == shown)
                return text->shownFontSize();
        ADD_FAILURE() << shown << " is not shown";
        return 0.0f;
    };
    for (const int passed : {0, 2}) { // the endless mode closed and open
        enterQuietHub(0, passed);
        tick(30);
        EXPECT_EQ(sizeOf(getDoc("hubEndless")), sizeOf(getDoc("text54")));
    }
}

// The end of the range is left out, so this runs languages 1 to 5.
INSTANTIATE_TEST_SUITE_P(Languages, MenuTexts, testing::Range(1, 6));

} // namespace
