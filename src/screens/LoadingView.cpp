/*
 * Shows progress while resources and the next scene are loaded. awake builds the picture, start
 * launches the load routine, and update moves the bar and lets the next scene in. The routine and
 * update meet in _curLoading: it is null while the loader's batch runs, and the bar stays at 0
 * until it is set.
 */
#include "screens/LoadingView.h"

#include "framework/AppLoaderModule.h"
#include "framework/DataManager.h"
#include "framework/LoadResource.h"
#include "framework/UIParticleSystem.h"
#include "screens/Widgets.h"
#include "screens/menus/Ambience.h"

namespace {

constexpr int DONE = 100;
constexpr int HOP_RATE = 11; ///< Frames a second: a hop and a breath in about 0.6 s.
constexpr float CLOUD_EDGE = 120;

/// Outlives the scene.
struct NextTip {
    // Index in LoadingView::tips of the tip to show next.
    std::size_t count = 0;
};

/// The night sky, with glints and a drifting cloud or two.
void addSky(Object& parent)
{
    ui::image(parent, "loading/backdrop");
    ui::image(parent, "loading/moon", {57, 112});
    ambience::addTwinkles(parent, sprite("loading/spark"), {{-72, 20}, {72, 150}}, {3, 6}, 0)
        .object()
        .add<UIParticleSystem>();
    ambience::drift(ui::image(parent, "loading/cloud", {-44, 104}).object(), 3, CLOUD_EDGE);
    ambience::drift(ui::image(parent, "loading/cloud", {38, 18}).object(), 5, CLOUD_EDGE);
}

} // namespace

/// Its sheet is freed while the other scenes play and read again at every change, so it is kept small.
void LoadingView::awake()
{
    addSky(object());
    Object& stage = object().addChild("stage", {0, 34});
    stage.scale = Vec2{1.2f};
    ambience::bob(stage, 2, 3.4f);
    ui::image(stage, "loading/island");
    bullet = &ui::animation(stage, "loading/hop", {0, 3}, HOP_RATE);
    Object& star = ui::image(stage, "loading/star", {34, 42}).object();
    ambience::bob(star, 3, 1.9f);
    ambience::sway(star, 10, 2.6f);

    ui::label(object(), getDoc("loading"), {0, -7}, {110, 14}, ui::title(10, ui::CREAM));
    _bar = &ui::bar(object(), {0, -21}, 84, "gold");
    _bar->setValue(0);
    Object& card = ui::darkPanel(object(), {0, -64}, {124, 50}).object();
    ui::image(card, "ui/star", {0, 24});
    tip = &ui::label(card, {}, {0, 0}, {108, 33}, ui::heading(8, ui::CREAM));
}

void LoadingView::start()
{
    startRoutine(load());
    bullet->play(ENDLESS);
    // A reference into the service, so the step below is still there at the next loading screen.
    // With eight tips, 7 is followed by 0.
    std::size_t& count = app().service<NextTip>().count;
    tip->setText(getDoc(tips[count]));
    count = (count + 1) % tips.size();
}

Routine LoadingView::load()
{
    AppLoaderModule& loader = AppLoaderModule::instance();
    // With no batch to run, the scene starts loading at once.
    if (LoadResource* batch = loader.loadResource()) {
        batch->dealRequest();
        while (!batch->complete())
            co_await nextFrame();
    }
    _curLoading = app().loadSceneAsync(loader.sceneToLoad());
    // Keeps the scene from taking over before the bar is full; update sets this again on every
    // tick.
    _curLoading->allowActivation = false;
}

void LoadingView::update()
{
    if (!_curLoading)
        return;
    // From READY on, progress counts as the full 100; before that, 0.5 gives a cap of 50.
    const int cap = _curLoading->progress >= App::SceneLoad::READY ? DONE : int(_curLoading->progress * DONE);
    // One step an update at most, so the bar takes at least 100 updates even if the scene is ready
    // at once.
    if (_nowprocess < cap)
        ++_nowprocess;
    _bar->setValue(float(_nowprocess) / DONE);
    _curLoading->allowActivation = _nowprocess == DONE;
}

void LoadingView::onDestroy()
{
    AppLoaderModule::instance().onSceneLoaded();
    bullet->stop();
}
