#pragma once

#include <memory>
#include <string>

class LoadResource;

/// Changes scenes by way of the loading screen.
class AppLoaderModule {
public:
    static constexpr const char* loadingScene = "Loading";

    AppLoaderModule();
    static AppLoaderModule& instance();

    /// Ignored while another change is under way. The batch, if any, is loaded first.
    void loadScene(std::string name, std::shared_ptr<LoadResource> batch = nullptr);
    /// The loading screen has gone.
    void onSceneLoaded() { _isLoading = false; }

    bool isLoading() const { return _isLoading; }
    const std::string& sceneToLoad() const { return _sceneToLoad; }
    const std::string& getCurScene() const { return _sceneToLoad; }
    LoadResource* loadResource() const { return _loadResource.get(); }

private:
    std::string _sceneToLoad;
    std::shared_ptr<LoadResource> _loadResource;
    bool _isLoading = false;
};
