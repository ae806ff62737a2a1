#pragma once

#include "engine/core/App.h"
#include "framework/Engine.h"

class ImageAnimation;

namespace engine {
class Slider;
}

/// The loading screen: runs the loader's batch, then counts to 100 while the next scene is prepared.
class LoadingView : public Component {
public:
    /// Text keys. Each loading screen shows the next.
    static constexpr std::array tips{"tipLanes",    "tipPatience", "tipBossStar", "tipMiddle",
                                     "tipBadBonus", "tipUpgrade",  "tipRoles",    "tipDaily"};

    ImageAnimation* bullet = nullptr;
    Text* tip = nullptr;

    void awake() override;
    void start() override;
    void update() override;
    void onDestroy() override;

private:
    Routine load();

    Slider* _bar = nullptr;
    std::shared_ptr<App::SceneLoad> _curLoading;
    int _nowprocess = 0;
};
