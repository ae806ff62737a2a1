/*
 * Checks the hub: its row of roles, the seven days' gifts, the guides, the endless mode and the
 * settings. Most tests begin in a quiet hub, where gift and guides are already dealt with; those
 * about gifts and guides enter it plainly, so that these appear. Progress is set through the user
 * data before the hub is entered, and the effects are read from the texts shown, the buttons
 * within reach and the saved values. Restarts between steps show what was really kept.
 */
#include "MenuTest.h"
#include "framework/DataManager.h"
#include "framework/ImageAnimation.h"
#include "hero/RoleSetting.h"
#include "screens/menus/SevenDayReward.h"
#include "support/GuideCover.h"

namespace {

using Hub = MenuTest;

TEST_F(Hub, EachRoleSaysWhatItDoesAndHowItIsWon)
{
    // An empty button means that the role can be neither played nor bought, so both buttons must
    // be out of reach.
    struct Page {
        int role;
        const char* button;
        std::vector<const char*> texts;
    };
    enterQuietHub();
    for (const Page& page :
         {Page{0, "SecondView.onClickPlay", {"Pip"}}, Page{1, "SecondView.onClickUnlock", {"200", "+20% good bonuses"}},
          Page{3, "SecondView.onClickUnlock", {"2400", "+50% coins"}},
          Page{4, "", {"Claim the seventh day's gift", "Flying"}}, Page{5, "", {"Share a result to unlock", "Healing"}},
          Page{7, "", {"Beat Sir Rattlewick"}}, Page{9, "", {"Beat MC Static", "Lucky", "3 s shield when hit"}}}) {
        SCOPED_TRACE(page.role);
        hub().gotoRole(page.role);
        for (std::string_view button : {"SecondView.onClickPlay", "SecondView.onClickUnlock"})
            EXPECT_EQ(canReach(button), button == page.button);
        for (const char* text : page.texts)
            EXPECT_TRUE(shows(text)) << text;
    }

    // The loop ended on role 9, the last: a step right wraps to 0 and a step left back to 9. A
    // direct jump to -1 does not wrap but lands on 0.
    click("SecondView.onClickRight");
    EXPECT_EQ(hub().curRoleIdx(), 0);
    EXPECT_FALSE(shows("Lucky") || shows("Beat MC Static"));
    click("SecondView.onClickLeft");
    EXPECT_EQ(hub().curRoleIdx(), 9);
    hub().gotoRole(-1);
    EXPECT_EQ(hub().curRoleIdx(), 0);
}

TEST_F(Hub, ARoleIsPaidForOnceAndBecomesCurrentOnlyByPlaying)
{
    // The role costs 200, so 199 coins are one short and open the coin box.
    enterQuietHub(199);
    hub().gotoRole(1);
    click("SecondView.onClickUnlock");
    EXPECT_FALSE(userData().hadRoleUnlocked(2));
    tick(20);
    click("CoinPopupBox.onClickCancel");

    // 199 + 301 makes 500, and one payment of 200 leaves 300. The direct second call must not
    // charge again.
    userData().onGetCoin(301);
    click("SecondView.onClickUnlock");
    hub().onClickUnlock();
    EXPECT_EQ(userData().coin(), 300);
    EXPECT_TRUE(shows("300"));
    // Buying only unlocks the role; the current one changes with the click on play.
    EXPECT_EQ(userData().roleIdx(), 0);

    click("SecondView.onClickPlay");
    EXPECT_EQ(userData().roleIdx(), 1);
    EXPECT_EQ(destination(), "main");
    EXPECT_GE(ticksUntil([] { return global().roleSetting->roleList[1].roleSprs != nullptr; }, 30), 0);
}

TEST_F(Hub, EndlessOpensWithTheSecondLevelPassed)
{
    enterQuietHub(0, 1);
    EXPECT_FALSE(canReach("SecondView.onClickEndless"));
    // The method must refuse as well, not just the button.
    hub().onClickEndless();
    EXPECT_EQ(destination(), "");

    enterQuietHub(0, 2);
    // Stands for a skip chosen earlier. Endless has to clear it, or the mode would start with the
    // skip still set.
    GameController::skipToBoss = true;
    click("SecondView.onClickEndless");
    EXPECT_EQ(destination(), "main");
    EXPECT_EQ(GameController::_curMapIdx, 10);
    EXPECT_FALSE(GameController::skipToBoss);
}

TEST_F(Hub, TheGiftComesFirstThenANewRoleThenAGuide)
{
    // This progress wins a new role, so gift, role and guide are all due at once and their order
    // shows.
    userData().onPass(3);
    enterHub();
    click("SevenDayReward.onClickClose");
    // Closing the gift without taking it leaves it owed.
    EXPECT_TRUE(userData().shouldGiveContinusReward());
    EXPECT_TRUE(reachableButtons().empty());

    ASSERT_GE(ticksUntil([] { return canReach("UIGuide.onClick"); }), 0);
    EXPECT_TRUE(shows("Watt"));
    EXPECT_TRUE(shows(getDoc("text45"))) << "the role guide is passed over";
}

TEST_F(Hub, TheRoleGuideLeavesTheRoleAndThePurseInViewOnEveryScreenInEveryLanguage)
{
    // Measured anew at each step, because the first click of the guide turns the page to another
    // role.
    const auto rolePage = [this] {
        Text& name = *hub().roleName;
        const Object& card = *hub().content->object().parent()->parent(); // the panel behind the description
        const Object& purse = *hub().coinTxt->object().parent();          // what the role is bought with
        return std::vector<Rect>{boundsOf(name.shownRect(), name.object().worldTransform()),
                                 worldRect(hub().ani->object()), worldRect(card), worldRect(purse)};
    };
    // Notes the guide in each of 90 frames, since its hand moves and may cover something only in
    // passing.
    const auto watchGuide = [this] {
        GuideCover cover;
        for (int i = 0; i < 90; ++i, tick())
            cover.note(*hub().guide);
        return cover;
    };
    for (const Vec2i size : {Vec2i{540, 960}, {540, 1170}, {768, 1024}}) {
        for (int language = 1; language <= 5; ++language) {
            SCOPED_TRACE(testing::Message() << size.x << "x" << size.y << ", language " << language);
            const TempFolder files; // a new player's
            config.dataFolder = files.path();
            config.screenSize = size;
            restart();
            userData().setLanguage(language);
            // Today's gift is taken beforehand, so the guide is what comes up first.
            userData().onGetSevenDaysReward();
            enterHub();
            ASSERT_TRUE(shows(getDoc("text46")));
            for (const char* step : {"the next role", "its unlock button"}) {
                SCOPED_TRACE(step);
                const GuideCover cover = watchGuide();
                for (const Rect& area : rolePage())
                    EXPECT_FALSE(cover.covers(area));
                EXPECT_TRUE(cover.handReaches(worldRect(*hub().guide->hole), 1));
                click("UIGuide.onClick");
            }
            EXPECT_EQ(hub().curRoleIdx(), 1);
            // Closes the game while its data folder still exists; `files` goes at the end of this
            // pass.
            quit();
        }
    }
}

TEST_F(Hub, SevenDaysGiveSixPursesAndARole)
{
    int total = 0;
    // Each pass is a new day. The double click must pay once, so the purse follows the running
    // total (300, 650, 1050, and so on up to 2950), and a restart on the same day must offer
    // nothing more.
    for (int day = 1; const int coins : {300, 350, 400, 500, 600, 800}) {
        setDate(2026, 4, day++);
        restart();
        enterHub();
        click("SevenDayReward.onClickGet", 2);
        EXPECT_EQ(userData().coin(), total += coins);
        restart();
        enterHub();
        EXPECT_FALSE(canReach("SevenDayReward.onClickGet"));
    }

    // The seventh gift is the role, which can be played at once, and the purse stays as it was.
    // The day after brings no further gift.
    setDate(2026, 4, 7);
    restart();
    enterHub();
    click("SevenDayReward.onClickGet");
    tick(65);
    EXPECT_TRUE(shows("Luma"));
    EXPECT_TRUE(canReach("SecondView.onClickPlay"));
    EXPECT_EQ(userData().coin(), total);

    setDate(2026, 4, 8);
    restart();
    enterHub();
    EXPECT_FALSE(canReach("SevenDayReward.onClickGet"));
}

TEST_F(Hub, TheGiftsEndOnceWhenClosedDuringTheRolesFlight)
{
    // Each gift is taken before the date moves on, so after six passes the sixth of April is a
    // fresh day with the seventh gift still to come.
    for (int day = 1; day <= 6; ++day) {
        userData().onGetSevenDaysReward();
        setDate(2026, 4, day);
        restart();
    }
    enterHub();
    int ends = 0;
    SevenDayReward& gifts = *hub().sevenDayReward;
    gifts.onEnd = [&] { ++ends; };
    click("SevenDayReward.onClickGet");
    tick(10);
    // A second claim and then a close fall into the role's flight; each could finish the gifts
    // again, yet onEnd may run only once.
    gifts.onClickGet();
    EXPECT_TRUE(shows("Luma"));
    gifts.onClickClose();
    tick(120);
    EXPECT_EQ(ends, 1);
}

TEST_F(Hub, SettingsRelabelTheHubAndAreKept)
{
    enterQuietHub();
    click("SecondView.onClickSetting");
    tick(20);
    // The button of the language in use is out of reach, which shows English giving way to
    // Japanese.
    EXPECT_FALSE(canReach("SettingView.clickEn"));
    click("SettingView.clickJa");
    EXPECT_TRUE(canReach("SettingView.clickEn"));
    EXPECT_FALSE(canReach("SettingView.clickJa"));
    click("SettingView.onClickOperation");
    EXPECT_TRUE(shows("画面の矢印\nボタンのみ"));
    // One click leaves its saved value at 1, while two bring the other back to 0, so both states
    // of a toggle are seen to be kept.
    click("SettingView.onClickMusic");
    click("SettingView.onClickSound", 2);
    click("SettingView.onClickQuitSetting");
    EXPECT_TRUE(shows("プレイ") && shows(getDoc("rolePipIntro")));

    restart();
    EXPECT_EQ(userData().language(), 4);
    EXPECT_EQ(userData().operation(), 1);
    EXPECT_EQ(prefs().getInt("cacheMusicOn"), 1);
    EXPECT_EQ(prefs().getInt("cacheEffectOn"), 0);
}

} // namespace
