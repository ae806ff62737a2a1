#pragma once

#include "framework/PrefabSetting.h"
#include "framework/Setting.h"

class AudioController;
class BonusSetting;
class ChaperSetting;
class RewardSetting;
class RoleSetting;
class UserDataController;

/// The hub on the global object: it boots the game, ticks the timer and leads to everything that outlives scenes.
class GlobalController : public Component {
public:
    AudioController* audioController = nullptr;
    PrefabSetting* prefabSetting = nullptr;
    Setting* setting = nullptr;
    BonusSetting* bonusSetting = nullptr;
    UserDataController* userData = nullptr;
    RoleSetting* roleSetting = nullptr;
    RewardSetting* rewardSetting = nullptr;
    ChaperSetting* chaper = nullptr;

    /// Throws std::logic_error when there is no global object.
    static GlobalController& instance();

    /// The boot sequence. It runs once.
    void init();
    /// The current scene's shared object pool.
    ObjectPool& getCurPool();
    void pause();
    void resume();
    Routine delayCallHandler(float delay, Action callback);
    void HandleAuthenticated(bool success);

    void awake() override;
    void start() override { init(); }
    void update() override;
    void onDestroy() override;

private:
    static inline GlobalController* _instance = nullptr;
    Handle<ObjectPool> _pool;
    bool _booted = false;
};

// Short ways to what the hub holds.

inline GlobalController& global()
{
    return GlobalController::instance();
}

inline Setting& setting()
{
    return *global().setting;
}

inline UserDataController& userData()
{
    return *global().userData;
}

inline AudioController& audio()
{
    return *global().audioController;
}
