/*
 * Plays the game scene and checks its display, panels, guide and offers as a player meets them,
 * over several screen sizes and languages. play() loads a level and lets its opening pass;
 * dieWith() and showResult() lead on to the revive offer and the result panel. Taps go through
 * named buttons, and time is measured in ticks, 60 to a second. A test that changes the screen
 * size or data folder sets `config` first, then restarts and loads the scene again.
 */
#include <set>

#include <glm/common.hpp>

#include "board/GameController.h"
#include "board/MapGenerator.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "framework/Config.h"
#include "hero/BulletGenerator.h"
#include "hero/Prince.h"
#include "hero/RoleSetting.h"
#include "hero/StarGenerator.h"
#include "screens/Widgets.h"
#include "screens/dialogs/CoinBoughtView.h"
#include "screens/play/Continue.h"
#include "screens/play/GameOverView.h"
#include "screens/play/HeartEffect.h"
#include "screens/play/KeyBoardButton.h"
#include "screens/play/MainUI.h"
#include "screens/play/PauseView.h"
#include "services/ShareManager.h"
#include "support/GuideCover.h"
#include "support/ScreenTest.h"

namespace {

class PlayScreenTest : public ScreenTest {
protected:
    static constexpr int SLIDE = 20; // ticks, enough for a panel to open or close

    void play(int level = Config::infiniteMapIdx)
    {
        // Marks the first game's guide as seen, so that it does not lie over the buttons under
        // test.
        prefs().setInt(UserDataController::CACHE_GUIDE_FIRST, 1);
        GameController::_curMapIdx = level;
        changeScene("main");
        tick(150);
    }

    static MainUI& hud() { return *game().ui; }

    void dieWith(int coins)
    {
        play();
        userData().setCoin(coins);
        hero().hurt(99, HurtType::NONE);
        ASSERT_GE(ticksUntil([] { return hud().continueView->isOpen(); }), 0);
        tick(SLIDE);
    }

    void showResult(int coins)
    {
        hud().gameOverView->show(12, 30, coins, true, false);
        tick(SLIDE);
    }

    /// One letter for each heart in the row: full or lost.
    static std::string hearts()
    {
        std::string row;
        for (const HeartEffect* heart : hud().heartRoot->getAll<HeartEffect>())
            row += heart->content->isActive() ? 'F' : 'l';
        return row;
    }
};

TEST_F(PlayScreenTest, HeartsKeepTheirPlacesUntilTheNextLevel)
{
    play(0);
    // A value below zero must still leave four places, and the row must fill again when hp rises
    // from -1 to 1.
    for (const auto& [hp, row] : {std::pair{4, "FFFF"}, {-1, "llll"}, {1, "Flll"}}) {
        hud().onHurt(hp);
        EXPECT_EQ(hearts(), row);
    }
    hud().init(1, "Meadow", 10, 2, 37);
    EXPECT_EQ(hearts(), "FF");
    EXPECT_EQ(hud().starCount->text(), "37");
    EXPECT_EQ(hud().hpBar->value(), 0) << "the bar counts this level's stars, not the run's";
}

TEST_F(PlayScreenTest, TheBannerNamesTheLevel)
{
    play(0);
    // Levels count from 0, so index 1 is shown as 2. Index 10 has a fixed banner and 11 just the
    // level's name.
    for (const auto& [level, banner] : {std::pair{1, "Level 2\nMeadow"}, {10, "Endless Mode"}, {11, "Meadow"}}) {
        hud().init(level, "Meadow", 10, 2, 0);
        EXPECT_EQ(hud().transferText->plainText(), banner) << level;
    }
}

TEST_F(PlayScreenTest, BeamsAimAtTheEndOfTheBossBarOnEveryScreen)
{
    for (const Vec2i size : {Vec2i{540, 960}, {540, 1170}, {768, 1024}}) {
        config.screenSize = size;
        restart();
        play(0);
        hud().onBossShow(8);
        // The boss bar goes from 8 to 6 and must stay there when stars are collected: their number
        // goes to the text, here 21.
        hud().onBossHurt(-1, 6);
        hud().playStarEffect(21, -1);
        tick(20);
        const Rect fill = worldRect(*hud().hpBar->fill());
        // The aim is 5 units inside the right end of the fill, so it moves with the bar.
        EXPECT_LT(distance(hud().getHpPos(), {fill.max.x - 5, fill.center().y}), 0.1f);
        EXPECT_EQ(hud().hpBar->value(), 6);
        EXPECT_EQ(hud().starCount->text(), "21");
    }
}

TEST_F(PlayScreenTest, TheFirstGamesGuideLeavesTheStarInViewOnEveryScreen)
{
    const auto cellArea = [](Cell cell) {
        const Vec2 half{Setting::gridSize / 2};
        return boundsOf({cellPosition(cell) - half, cellPosition(cell) + half}, game().map->Root->worldTransform());
    };
    for (const Vec2i size : {Vec2i{540, 960}, {540, 1170}, {768, 1024}}) {
        for (const int operation : {1, 0}) {
            SCOPED_TRACE(testing::Message() << size.x << "x" << size.y << (operation ? ", buttons" : ", swipe"));
            // A new folder for each pass means no saved progress, which is what brings the guide
            // up. quit() has to come before the folder is removed at the end of the pass.
            const TempFolder files; // a new player's
            config.dataFolder = files.path();
            config.screenSize = size;
            restart();
            userData().setOperation(operation);
            GameController::_curMapIdx = 0;
            changeScene("main");
            ASSERT_GE(ticksUntil([] { return canReach("UIGuide.onClick"); }), 0);
            GuideCover cover;
            for (int i = 0; i < 90; ++i, tick())
                cover.note(*hud().guide);

            // value() throws if there is no star to eat, which fails the test before any areas are
            // compared.
            const Cell star = game().star->eatableCell().value();
            EXPECT_FALSE(cover.covers(cellArea(star)));
            if (operation != 0) { // the swipe guide's hole is round the hero
                EXPECT_FALSE(cover.covers(cellArea(hero().curPos())));
            }
            EXPECT_TRUE(cover.handReaches(worldRect(*hud().guide->hole), 1));
            const Vec2 half = Camera::main()->viewSize() * 0.5f;
            EXPECT_TRUE(cover.within({-half, half}));
            quit();
        }
    }
}

TEST_F(PlayScreenTest, ThePausePanelResumesOnlyOnceItHasOpenedAndClosed)
{
    play();
    click("MainUI.onClickPause");
    // Tapped while the panel is still sliding in, this must do nothing: the panel is still open
    // for the next tap, two slides later.
    click("PauseView.onClickPlay");
    tick(2 * SLIDE);
    click("PauseView.onClickOperation");
    click("PauseView.onClickPlay");
    // Time stays stopped until the panel has slid out, so the game does not run on behind it.
    EXPECT_EQ(gameTime().scale, 0);
    tick(SLIDE);
    EXPECT_EQ(gameTime().scale, 1);
    EXPECT_TRUE(canReach("KeyBoardButton:up"));
}

/// A bullet held over each arrow key is drawn in front of it, and no key covers a cell of the board, on every board
/// at every screen size.
TEST_F(PlayScreenTest, NothingThatHurtsPassesUnseenBehindTheArrowKeys)
{
    // The last quad of `shown` drawn at `point`, by its place in the drawing order.
    const auto drawnAt = [](const DrawList& quads, Vec2 point, const Sprite& shown) {
        int last = -1;
        for (int i = 0; i < int(quads.size()); ++i) {
            const Quad& quad = quads[std::size_t(i)];
            // Opposite corners are put in order first, because a mirrored or turned quad may have
            // them either way round.
            const Rect area{glm::min(quad.corners[0], quad.corners[2]), glm::max(quad.corners[0], quad.corners[2])};
            // Sprites can share a texture, so the region within it has to match as well.
            if (quad.texture == shown.texture && quad.uv.min == shown.uv.min && quad.uv.max == shown.uv.max &&
                area.contains(point))
                last = i;
        }
        return last;
    };
    for (const Vec2i size : {Vec2i{540, 960}, {540, 1170}, {768, 1024}}) {
        config.screenSize = size;
        for (const int level : {0, 1, 2, 3, 4, 10, 11, 12}) {
            restart();
            userData().setOperation(UserDataController::OPERATION_BUTTONS);
            play(level);
            game().bullet->generate();
            tick();
            BulletData& bullet = *game().bullet->all().begin();
            // Without its tween the bullet stays where the loop below puts it.
            bullet.tweener.kill();

            const Cell max = board().curMapData->max;
            for (const KeyBoardButton* key : hud().buttons) {
                const std::string where = fmt::format("{} on level {} at {}x{}", key->label, level, size.x, size.y);
                const Rect keyArea = worldRect(key->object());
                for (int x = 0; x <= max.x; ++x)
                    for (int y = 0; y <= max.y; ++y) {
                        const Vec2 centre = cellPosition({x, y});
                        const Rect cell = boundsOf({centre - Setting::gridSize / 2, centre + Setting::gridSize / 2},
                                                   board().object().worldTransform());
                        const Rect overlap = intersection(keyArea, cell);
                        // Just the cells that exist on the board count, and touching edges are no
                        // overlap: it must have both a width and a height.
                        EXPECT_FALSE(board().getGridData({x, y}) && overlap.min.x < overlap.max.x &&
                                     overlap.min.y < overlap.max.y)
                            << where << " covers cell " << x << "," << y;
                    }

                bullet.object().setWorldPosition(keyArea.center());
                DrawList quads;
                // The quads of every layer are collected and sorted as for drawing. A later index
                // is drawn on top, so the bullet's has to be the greater one.
                collectQuads(scene(), {.list = &quads}, ~0u);
                sortQuads(quads);
                const int keyAt = drawnAt(quads, keyArea.center(), *sprite("ui/key-" + key->object().name));
                ASSERT_GE(keyAt, 0) << where;
                EXPECT_GT(drawnAt(quads, keyArea.center(), *bullet.ani->spr().sprite), keyAt) << where;
            }
        }
    }
}

TEST_F(PlayScreenTest, APaidReviveIsChargedOnceAndCannotBeTakenBack)
{
    dieWith(120);
    // The second tap and the close button follow the first with no pause. The price is 50 and is
    // taken once: 120 - 50 = 70.
    click("Continue.onClickCoin", 2);
    click("Continue.onClickClose");
    tick(SLIDE);
    EXPECT_EQ(userData().coin(), 70);
    EXPECT_FALSE(game().heroDead());
    EXPECT_FALSE(hud().gameOverView->isOpen());
}

TEST_F(PlayScreenTest, AnIgnoredReviveOfferEndsTheGameAfterNineSeconds)
{
    dieWith(0);
    // dieWith() has already let SLIDE ticks of the nine seconds go by, so 540 - 20 = 520 are left.
    EXPECT_NEAR(ticksUntil([] { return hud().gameOverView->isOpen(); }), 9 * 60 - SLIDE, 1);
    tick(SLIDE);
    hud().onClickPause();
    EXPECT_FALSE(hud().pauseView->isOpen());
}

TEST_F(PlayScreenTest, TheOfferWaitsForAPlayerWhoIsEarningItsPrice)
{
    dieWith(0);
    click("Continue.onClickCoin");
    // Ten seconds are more than the offer's nine, so it would have run out had its countdown not
    // stopped behind the shop.
    tick(10 * 60);
    click("CoinPopupBox.onClickOk");
    watchVideo();
    click("CoinPopupBox.onClickCancel", 2);
    EXPECT_EQ(hud().continueView->coinTxt->text(), std::to_string(setting().DailyAndroidCoin[0]));
    click("Continue.onClickCoin");
    EXPECT_FALSE(game().heroDead());
}

TEST_F(PlayScreenTest, TheResultsOffersPayOnceHoweverOftenTheyAreTapped)
{
    play();
    userData().setCoin(0);
    showResult(40);
    click("GameOverView.onClickVideo");
    tick(30);
    // A skipped video pays nothing and leaves the offer open for the next try.
    click("Video.skip");
    tick(5);
    click("GameOverView.onClickVideo", 2);
    watchVideo();
    EXPECT_FALSE(canReach("GameOverView.onClickVideo"));
    EXPECT_EQ(hud().gameOverView->coinTxt->text(), "80");
    click("GameOverView.onClickDailyReward", 2);
    // The wallet started at 0 and showResult() does not pay its 40 in, so the 40 here are what the
    // video added, with the daily reward once on top.
    EXPECT_EQ(userData().coin(), 40 + setting().dailyReward);
    EXPECT_EQ(hud().gameOverView->totalText->text(), std::to_string(userData().coin()));

    play();
    showResult(40);
    EXPECT_FALSE(canReach("GameOverView.onClickDailyReward"));
    showResult(0);
    EXPECT_FALSE(canReach("GameOverView.onClickVideo")) << "nothing to double";
}

TEST_F(PlayScreenTest, SharingIsOfferedUntilItHasWonItsRole)
{
    userData().setPassedIdx(1);
    // The first pass declines and the role stays locked, so the offer must come again; the second
    // accepts and unlocks it, which ends the offers.
    for (const bool shares : {false, true}) {
        play();
        app().captureScreenshot(ShareManager::SCREENSHOT);
        showResult(0);
        click("PopUpBox.onClickOk");
        tick(SLIDE);
        click(shares ? "Share.save" : "Share.cancel");
        tick(SLIDE);
        EXPECT_EQ(userData().hadRoleUnlocked(global().roleSetting->getShareRole()->uID), shares);
    }
    play();
    showResult(0);
    EXPECT_FALSE(canReach("PopUpBox.onClickOk"));
}

TEST_F(PlayScreenTest, EveryTextFitsItsBoxInEveryLanguage)
{
    userData().setPassedIdx(1);
    for (int language = Config::Language_EN; language <= Config::Language_KO; ++language) {
        userData().setLanguage(language);
        for (const int level : {0, 10, 11, 12}) {
            play(level);
            hud().pauseView->show();
            hud().continueView->show(50, 100, 12);
            hud().continueView->coinBoughtView->show();
            // The panels and the shop are shown together, so one walk over the texts takes them
            // in; 9999 makes the numbers wide.
            showResult(9999);
            for (Text* text : hud().object().getAll<Text>(true)) {
                EXPECT_FALSE(text->overflows()) << text->text();
                EXPECT_FALSE(leavesAWidow(*text)) << text->text();
            }
        }
    }
}

TEST_F(PlayScreenTest, EveryLanguageHasPanelTitlesOfItsOwnThatFitTheScreen)
{
    std::set<const Sprite*> seen;
    for (int language = Config::Language_EN; language <= Config::Language_KO; ++language) {
        userData().setLanguage(language);
        play();
        hud().pauseView->show();
        hud().continueView->show(50, 100, 12);
        showResult(10);
        for (const Image* title :
             {hud().pauseView->titleImg, hud().continueView->title, hud().gameOverView->titleImg}) {
            // insert() reports false for a sprite already seen, so a title shared by two languages
            // or two panels fails.
            EXPECT_TRUE(seen.insert(title->sprite).second) << "language " << language;
            EXPECT_LE(worldRect(title->object()).size().x, Camera::main()->viewSize().x * 0.9f)
                << "language " << language;
        }
    }
}

TEST_F(PlayScreenTest, TheResultsTitleFollowsALanguageChosenInTheSettingsOverIt)
{
    play();
    showResult(10);
    const Sprite* english = hud().gameOverView->titleImg->sprite;
    // The panel stays open through the change, so its title must be replaced in place, within two
    // ticks.
    userData().setLanguage(Config::Language_JA);
    tick(2);
    EXPECT_NE(hud().gameOverView->titleImg->sprite, english);
    EXPECT_EQ(game().curLanTexture.GameOverTitle, hud().gameOverView->titleImg->sprite);
}

} // namespace
