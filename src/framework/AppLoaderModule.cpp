/*
 * Remembers the wanted scene and its batch, then opens the loading scene; further requests are
 * dropped until onSceneLoaded().
 */
#include "framework/AppLoaderModule.h"

#include "engine/core/App.h"

using engine::app;

AppLoaderModule::AppLoaderModule()
{
    if (app().hasService<AppLoaderModule>())
        throw std::logic_error("apploadermodule is a singleton");
}

AppLoaderModule& AppLoaderModule::instance()
{
    return app().service<AppLoaderModule>();
}

void AppLoaderModule::loadScene(std::string name, std::shared_ptr<LoadResource> batch)
{
    if (std::exchange(_isLoading, true))
        return;
    // Stored before the change of scene, so that both can be read once the loading scene runs.
    _sceneToLoad = std::move(name);
    _loadResource = std::move(batch);
    app().loadScene(loadingScene);
}
