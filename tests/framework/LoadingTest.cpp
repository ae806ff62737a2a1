/*
 * Follows loading from a single batch of resources up to a change of scene with its tips and
 * spinner. A request defines a resource that yields its own path and appends it to a shared text
 * on arrival, so that text records the order of loading. Scene changes go through the loader
 * module, which is busy until the new scene has arrived.
 */
#include "framework/AppLoaderModule.h"
#include "framework/DataManager.h"
#include "framework/GlobalLoadingView.h"
#include "framework/LoadResource.h"
#include "screens/LoadingView.h"
#include "screens/Widgets.h"
#include "support/GameTest.h"

namespace {

class LoadingTest : public GameTest {
protected:
    void request(const std::string& path)
    {
        resources().define(path, [path] { return path; });
        batch->request<std::string>(path, [this](const std::string& asset) { loaded += asset; });
    }

    int ticksUntilArrival()
    {
        return ticksUntil([] { return !AppLoaderModule::instance().isLoading(); });
    }

    std::shared_ptr<LoadResource> batch = std::make_shared<LoadResource>();
    std::string loaded;
};

TEST_F(LoadingTest, ABatchLoadsThreeAtATimeFromItsEndAndSurvivesAMissingResource)
{
    batch->request<int>("absent", [](int) { FAIL(); });
    for (const char* path : {"A", "B", "C", "D"})
        request(path);
    batch->dealRequest();
    // A second call while the batch is running must not start or count anything twice.
    batch->dealRequest();
    // Three of the five load in a tick, taken from the end: D, C, B. The next tick brings A and
    // the missing one, which counts as complete although its callback never runs.
    tick();
    EXPECT_EQ(loaded, "DCB");
    EXPECT_FALSE(batch->complete());
    tick();
    EXPECT_EQ(loaded, "DCBA");
    EXPECT_TRUE(batch->complete());
    EXPECT_EQ(batch->amount(), 5);
    EXPECT_EQ(batch->completeCount(), 5);
    EXPECT_EQ(takeErrors(), std::vector<std::string>{"Resource: 'absent' is null"});
}

TEST_F(LoadingTest, AnEmptyBatchIsCompleteAtOnce)
{
    batch->dealRequest();
    EXPECT_TRUE(batch->complete());
}

TEST_F(LoadingTest, TheSceneComesAfterItsBatchAndASecondRequestIsIgnored)
{
    app().defineScene("target", [this](Object&) { loaded += ", then the scene"; });
    request("A");
    AppLoaderModule::instance().loadScene("target", batch);
    AppLoaderModule::instance().loadScene("empty");
    EXPECT_NEAR(ticksUntilArrival(), 102, 2);
    EXPECT_EQ(loaded, "A, then the scene");
}

TEST_F(LoadingTest, TheTipsTakeTurns)
{
    // Runs one turn past the end, so the last round expects the first tip again.
    for (std::size_t i = 0; i <= LoadingView::tips.size(); ++i) {
        AppLoaderModule::instance().loadScene("empty");
        tick();
        EXPECT_TRUE(showsText(getDoc(LoadingView::tips[i % LoadingView::tips.size()]))) << i;
        // The loader ignores requests while it is busy, so the next round has to wait for the
        // arrival.
        ASSERT_GT(ticksUntilArrival(), 0);
    }
}

TEST_F(LoadingTest, TheSpinnerOverlayShowsOnlyWhenAsked)
{
    auto& view = ui::layer(ui::addCanvas(scene()).object(), "spinner").add<GlobalLoadingView>();
    tick();
    EXPECT_FALSE(view.object().isShown());
    view.show();
    tick(100);
    EXPECT_TRUE(view.object().isShown() && view.ani->isPlaying());
    view.hide();
    EXPECT_FALSE(view.object().isShown() || view.ani->isPlaying());
}

} // namespace
