#pragma once

#include "engine/core/App.h"
#include "framework/Engine.h"

/// The loading screen: runs the loader's batch, then counts to 100 while the next scene is prepared.
class LoadingView : public Component {
public:
    void start() override;
    void update() override;
    void onDestroy() override;

private:
    Routine load();

    std::shared_ptr<App::SceneLoad> _curLoading;
    int _nowprocess = 0;
};
