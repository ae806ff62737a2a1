#include "screens/LoadingView.h"

#include "framework/AppLoaderModule.h"
#include "framework/LoadResource.h"

namespace {

constexpr int DONE = 100;

} // namespace

void LoadingView::start()
{
    startRoutine(load());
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
    _curLoading->allowActivation = _nowprocess == DONE;
}

void LoadingView::onDestroy()
{
    AppLoaderModule::instance().onSceneLoaded();
}
