/*
 * Follows the story outside the fights: title, intro, choice of controls, ending and credits. The
 * tests change scenes directly, tick the game on and read the scene reached, the texts shown and
 * the user data. The credits are tested twice, once as they follow the ending, with their payment
 * and timing, and once for their wording and layout on several screens and in each language.
 */
#include "MenuTest.h"
#include "board/GameController.h"
#include "board/PassObj.h"
#include "bosses/Drama.h"
#include "engine/canvas/Canvas.h"
#include "framework/Config.h"
#include "hero/BulletGenerator.h"
#include "screens/menus/CGView.h"
#include "screens/menus/EndSetting.h"
#include "screens/play/MainUI.h"
#include "support/Folders.h"

#include <filesystem>
#include <set>

namespace {

using Story = MenuTest;

TEST_F(Story, TheTitleWaitsASecondAndLeadsToTheIntroOnlyUntilThatHasStarted)
{
    // The first pass leads to the intro, which counts as started from then on, so the second pass,
    // after a restart, goes to the hub.
    for (const char* next : {"cg", "secondScene"}) {
        restart();
        changeScene("home");
        // A drag that ends where it starts is a tap. This one comes too early and must be dropped,
        // not remembered: 100 ticks later nothing is loading.
        drag({270, 480}, {270, 480});
        tick(100);
        EXPECT_EQ(destination(), "");
        drag({270, 480}, {270, 480});
        EXPECT_GE(ticksUntil([&] { return application->sceneName() == next; }), 0) << next;
    }
}

TEST_F(Story, TheTitleNamesBothWaysToPlayInALineEach)
{
    const std::tuple<int, const char*, const char*> hints[] = {
        {Config::Language_EN, "Swipe or arrow keys", "On-screen arrows only"},
        {Config::Language_CN, "滑动或键盘方向键", "仅限屏幕方向键"},
        {Config::Language_KO, "스와이프나 방향키", "화면 화살표 버튼만"},
    };
    for (const auto& [language, swipe, arrows] : hints) {
        userData().setLanguage(language);
        changeScene("home");
        tick(2);
        EXPECT_TRUE(shows(swipe)) << swipe;
        EXPECT_TRUE(shows(arrows)) << arrows;
    }
}

TEST_F(Story, TheIntroEndsByItselfAndTheFirstChoiceOfControlsHolds)
{
    // A level left over from before, which the intro has to set back to 0.
    GameController::_curMapIdx = 4;
    changeScene("cg");
    ASSERT_GE(ticksUntil([] { return canReach("CGView.onClickKeyBoard"); }, 900), 0);
    click("CGView.onClickKeyBoard");
    // The second choice comes while the first is already taking effect. It must not win, so the
    // operation stays at 1.
    application->find<CGView>()->onClickMove();
    tick(35);
    EXPECT_EQ(userData().operation(), 1);
    EXPECT_FALSE(userData().first());
    EXPECT_EQ(GameController::_curMapIdx, 0);
    EXPECT_EQ(destination(), "main");
}

TEST_F(Story, TheCreditsFollowTheEndingAndPayOnce)
{
    changeScene("main"); // the credits are paid by the game's clock
    MainUI& hud = *game().ui;
    game().bullet->pause();
    const Template ending = *resources().load<Template>("MapResource/pass");
    // The test hangs the credits on the end of the drama itself, so they open when the ending has
    // played out.
    ending(scene()).get<PassObj>()->endDrama->callBack = [&] { hud.allPassUI->show(); };
    ASSERT_GE(ticksUntil([] { return shows("Thank you for playing!"); }, 900), 0);
    // Still inside the wait: no coins yet, and no way to close the credits early.
    tick(400);
    EXPECT_EQ(userData().coin(), 0);
    EXPECT_FALSE(canReach("EndSetting.onClickClose"));

    tick(60);
    click("Share.cancel");
    // Long enough for a second payment to show; the purse must hold 1000 and no more.
    tick(1200);
    EXPECT_EQ(userData().coin(), 1000);
    const EndSetting& credits = *application->find<EndSetting>();
    // The two figures keep 200 apart as they move, and neither may stray further right than 110.
    EXPECT_NEAR(distance(credits.role1->position, credits.role2->position), 200, 0.1);
    EXPECT_LE(std::max(credits.role1->position.x, credits.role2->position.x), 110);
    click("EndSetting.onClickClose");
    EXPECT_EQ(destination(), "secondScene");
}

/// Whatever ships with a licence of its own is named in the credits, in every language, and every line of the card
/// stands inside the card's seam on every screen.
TEST_F(Story, TheCreditsNameEveryFontAndSoundFontThatShipsWithItsLicenceInsideTheirCard)
{
    const std::map<std::string, std::string> named{
        {"dosis.txt", "Dosis"}, {"noto-sans-cjk.txt", "Noto Sans CJK"}, {"fluidr3-mono.txt", "FluidR3 Mono"}};
    // Checks the folder against the table above, so a licence file added without an entry there
    // fails; the loop below then looks for each name on the card.
    for (const auto& licence : std::filesystem::directory_iterator(sourceFolder() + "/packaging/licences"))
        EXPECT_TRUE(named.contains(licence.path().filename().string())) << licence.path() << " is not in the credits";

    // The card's seam of dots runs 4.4 inside its edges and 7.4 above its foot, where its lip is; the dots are 0.7
    // wide. A line keeps a unit clear of them.
    constexpr Vec2 SEAM_FROM_FOOT{4.4f + 0.35f + 1, 7.4f + 0.35f + 1};
    constexpr Vec2 SEAM_FROM_TOP{4.4f + 0.35f + 1};
    for (const Vec2i size : {Vec2i{540, 960}, {540, 1170}, {768, 1024}}) {
        config.screenSize = size;
        // A new screen size takes a restart, while the language can change within a running game.
        restart();
        for (int language = 1; language <= 5; ++language) {
            SCOPED_TRACE(testing::Message() << size.x << "x" << size.y << ", language " << language);
            userData().setLanguage(language);
            changeScene("main");
            game().ui->allPassUI->show();
            tick(30);
            for (const auto& [licence, name] : named)
                EXPECT_TRUE(std::ranges::any_of(visibleTexts(), [&](Text* text) {
                    return text->plainText().find(name) != std::string::npos;
                })) << name;

            const Object& card = *application->find<EndSetting>()->artist->object().parent()->parent();
            const Rect edge = card.rect();
            // The margins are in the card's own units, so they are taken off before the card's
            // transform is applied.
            const Rect inside = boundsOf({edge.min + SEAM_FROM_FOOT, edge.max - SEAM_FROM_TOP}, card.worldTransform());
            const std::vector<Text*> lines = card.getAll<Text>();
            // Fails if the card's texts are not all found, which would leave the check below with
            // too little to look at.
            EXPECT_EQ(lines.size(), 5);
            // A set, so that a line astray in many frames is reported once.
            std::set<Text*> astray;
            for (int frame = 0; frame < 100; ++frame, tick()) { // while the thanks pulse
                for (Text* line : lines) {
                    const Rect shown = boundsOf(line->shownRect(), line->object().worldTransform());
                    if (shown.min.x < inside.min.x || shown.min.y < inside.min.y || shown.max.x > inside.max.x ||
                        shown.max.y > inside.max.y)
                        astray.insert(line);
                }
            }
            for (Text* line : astray)
                ADD_FAILURE() << line->plainText() << " reaches the seam";
        }
    }
}

} // namespace
