#include "screens/LoadingView.h"

#include "framework/AppLoaderModule.h"
#include "framework/DataManager.h"
#include "framework/LoadResource.h"
#include "screens/Widgets.h"

namespace {

constexpr int DONE = 100;

/// Outlives the scene.
struct NextTip {
    std::size_t count = 0;
};

} // namespace

void LoadingView::awake()
{
    bullet = &ui::animation(object(), "ui/spinner", {0, 44}, 15);
    bullet->object().scale = Vec2{1.5f};
    ui::label(object(), getDoc("loading"), {0, 10}, {110, 14}, ui::heading(10, ui::LILAC));
    _bar = &ui::bar(object(), {0, -5}, 84, "gold");
    _bar->setValue(0);
    Object& card = ui::darkPanel(object(), {0, -54}, {124, 50}).object();
    ui::image(card, "ui/star", {0, 24});
    tip = &ui::label(card, {}, {0, 0}, {108, 33}, ui::heading(8, ui::CREAM));
}

void LoadingView::start()
{
    startRoutine(load());
    bullet->play(ENDLESS);
    std::size_t& count = app().service<NextTip>().count;
    tip->setText(getDoc(tips[count]));
    count = (count + 1) % tips.size();
}

Routine LoadingView::load()
{
    AppLoaderModule& loader = AppLoaderModule::instance();
    if (LoadResource* batch = loader.loadResource()) {
        batch->dealRequest();
        while (!batch->complete())
            co_await nextFrame();
    }
    _curLoading = app().loadSceneAsync(loader.sceneToLoad());
    _curLoading->allowActivation = false;
}

void LoadingView::update()
{
    if (!_curLoading)
        return;
    const int cap = _curLoading->progress >= App::SceneLoad::READY ? DONE : int(_curLoading->progress * DONE);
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
