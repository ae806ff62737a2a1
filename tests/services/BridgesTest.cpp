/*
 * Checks the links between the game and what lies outside it: videos, sharing, cloud storage, the
 * store, statistics and mediated ads. The tests hand in callbacks made by note(), which write into
 * heard, so one string shows which answers came, how often and in what order. Answers from the
 * cloud and about an ad's readiness arrive in a later tick, so a test has to tick before it looks.
 * The video and share overlays are worked with real clicks on their buttons.
 */
#include "engine/audio/AudioSource.h"
#include "engine/core/Files.h"
#include "framework/DataManager.h"
#include "services/AdManagerTolvar.h"
#include "services/AudioController.h"
#include "services/IAP.h"
#include "services/KorvelStorage.h"
#include "services/MediatedAdManager.h"
#include "services/ShareManager.h"
#include "services/UserDataController.h"
#include "services/desktop/Share.h"
#include "services/desktop/Video.h"
#include "services/desktop/VideoService.h"
#include "support/GameTest.h"

#include <filesystem>

namespace {

class BridgesTest : public GameTest {
protected:
    Action note(std::string word)
    {
        return [this, word] { heard += word + " "; };
    }

    void requestVideo()
    {
        // All five outcomes are noted, so an unexpected one shows up in heard as well.
        AdManagerTolvar::instance().playAD(note("start"), note("remove"), note("fail"), note("complete"), note("skip"));
    }

    void requestShare()
    {
        ShareManager::instance().share(note("shared"));
        tick();
    }

    std::string heard;
};

TEST_F(BridgesTest, AVideoSuspendsTheGameForFiveSecondsAndAnswersOnce)
{
    audio().playBg(clip("music/menu"));
    // Due after about 6 ticks, yet heard after the video's 300, because game time stands still
    // meanwhile.
    global().after(0.1f, note("game"));
    requestVideo();
    // A second request during a video gets no answer: complete is heard once.
    requestVideo();
    AdManagerTolvar::instance().isAdReady(note("ready"), note("unready"));
    tick(130);
    EXPECT_TRUE(showsText("3"));
    EXPECT_EQ(audio().bgMusic->time(), 0);
    // Five seconds are 300 ticks, so 170 are left after 130. The countdown rounds up: it showed 3
    // for the remaining 2.8 seconds.
    EXPECT_EQ(ticksUntil([] { return !app().find<Video>(); }), 170);
    tick(400);
    EXPECT_EQ(heard, "ready complete game ");
    EXPECT_GT(audio().bgMusic->time(), 0);
}

TEST_F(BridgesTest, AVideoCanBeSkippedOrFailAndPlaysDuringAPause)
{
    global().pause();
    requestVideo();
    tick();
    click("Video.skip");
    EXPECT_FALSE(app().find<Video>());
    requestVideo();
    tick(310);
    VideoService::instance().available = false;
    requestVideo();
    AdManagerTolvar::instance().isAdReady(note("ready"), note("unready"));
    tick(310);
    EXPECT_EQ(heard, "skip complete fail unready ");
    // Neither a skipped nor a finished video may end the pause that was there before it.
    EXPECT_EQ(gameTime().scale, 0);
}

TEST_F(BridgesTest, AnAnswerToASceneThatIsGoneDoesNothing)
{
    // This answer and the upload's are still pending when the scene changes, so neither callback
    // may run.
    AdManagerTolvar::instance().isAdReady(note("ready"), note("unready"));
    KorvelStorage::instance().Upload("a", "b", [this](std::string_view) { heard += "upload"; });
    changeScene();
    requestVideo();
    app().loadScene("empty");
    tick(310);
    requestShare();
    click("Share.cancel");
    changeScene();
    ShareManager::instance().ShareResultHandler(1, ShareManager::State::Success, {}, {});
    // These lines prove that answers did come in, so an empty heard means that the callbacks were
    // withheld.
    EXPECT_TRUE(logged("Tolvaradready:") && logged("TolvaradComplete") && logged("share result :"));
    EXPECT_EQ(heard, "");
}

TEST_F(BridgesTest, AShareSucceedsOnlyWhenItsPictureIsWritten)
{
    const auto shareAndClick = [this](const char* button) {
        requestShare();
        click(button);
        EXPECT_FALSE(app().find<Share>());
    };
    shareAndClick("Share.save"); // there is no screenshot yet
    EXPECT_TRUE(showsText(getDoc("shareFailed")));
    app().captureScreenshot(ShareManager::SCREENSHOT);
    shareAndClick("Share.cancel");
    // A plain file where the folder belongs makes writing the picture fail.
    writeFileAtomically(config.picturesFolder, "a file in the folder's place");
    shareAndClick("Share.save");
    EXPECT_EQ(heard, "");

    std::filesystem::remove(config.picturesFolder);
    shareAndClick("Share.save");
    shareAndClick("Share.save");
    EXPECT_EQ(heard, "shared shared ");
    std::vector<std::string> pictures;
    for (const auto& file : std::filesystem::directory_iterator(config.picturesFolder))
        pictures.push_back(readFile(file.path()));
    // Two equal files show that the second save did not overwrite the first.
    EXPECT_EQ(pictures, std::vector(2, readFile(folder / ShareManager::SCREENSHOT)));
    tick(150);
    EXPECT_TRUE(visibleTexts().empty());
}

TEST_F(BridgesTest, TheTextsOfBothOverlaysFitInEveryLanguage)
{
    for (int language = 1; language <= 5; ++language) {
        userData().setLanguage(language);
        for (const bool video : {true, false}) {
            video ? requestVideo() : requestShare();
            tick();
            for (Text* text : visibleTexts())
                EXPECT_FALSE(text->overflows()) << text->text();
            click(video ? "Video.skip" : "Share.cancel");
        }
    }
}

TEST_F(BridgesTest, TheCloudRefusesEachRequestAFrameLater)
{
    const auto hear = [this](const char* name) {
        return [this, name](std::string_view answer) { heard += fmt::format("{}={} ", name, answer); };
    };
    KorvelStorage& cloud = KorvelStorage::instance();
    cloud.Upload("a", "b", hear("first"));
    cloud.Upload("a", "b", hear("second"));
    cloud.CheckStatus("a", hear("status"));
    cloud.KorvelRequest("a");
    EXPECT_EQ(heard, "");
    tick();
    EXPECT_EQ(heard, "first=false second=false status=-1 ");
}

TEST_F(BridgesTest, TheStoreAndTheStatisticsOnlyWriteToTheLog)
{
    IAP::requestEvaluate();
    changeScene();
    IAP::requestEvaluate();
    // The second request, made in another scene, finds the component of the first instead of
    // adding one.
    EXPECT_EQ(app().persistentRoot().getAll<IAP>().size(), 1);
    app().setFocus(false);
    app().setFocus(true);
    tick();
    // The end of the statistics is logged on quitting; the log belongs to the fixture and outlives
    // the game.
    quit();
    for (const char* line : {"starstep", "statistics: pause", "statistics: resume", "statistics: end"})
        EXPECT_TRUE(logged(line)) << line;
}

TEST_F(BridgesTest, MediatedVideosPassTheirStatesOn)
{
    // A mediation that has rewarded videos only and reports a show at once.
    struct RewardedOnly : AdMediation {
        void fetch(Kind) override {}
        void setDisplayListener(Kind, Listener given) override { listener = given; }
        bool isAvailable(Kind kind) const override { return kind == Kind::Rewarded; }
        void show(Kind) override { listener("show", ""); }
        void showTestScreen() override {}

        // One slot for all kinds, so the last listener given gets every state.
        Listener listener;
    } mediation;
    auto& ads = scene().addChild().add<MediatedAdManager>(mediation);
    ads.init();
    // Restart needs a kind that is not available: playAD() returns false and calls nothing, so
    // start is heard once.
    for (const auto kind : {ADConfig::ADType::Restart, ADConfig::ADType::DoubleReward})
        EXPECT_EQ(ads.playAD(kind, note("start"), note("remove"), note("fail"), note("complete"), note("skip")),
                  kind == ADConfig::ADType::DoubleReward);
    for (const char* state : {"hide", "incentivized_result_complete", "incentivized_result_incomplete", "failed"})
        mediation.listener(state, "");
    EXPECT_EQ(heard, "start remove complete skip fail ");
}

} // namespace
