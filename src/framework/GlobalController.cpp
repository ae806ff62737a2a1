/*
 * Boots the services in a fixed order, then drives the timer on each update and offers a pool,
 * pausing and delayed calls. awake() registers the instance that instance() returns, so it must
 * have run before other code asks for the hub.
 */
#include "framework/GlobalController.h"

#include "engine/core/App.h"
#include "engine/core/ObjectPool.h"
#include "framework/TimerManager.h"
#include "hero/BonusSetting.h"
#include "hero/RoleSetting.h"
#include "services/ADConfig.h"
#include "services/AdManagerTolvar.h"
#include "services/AudioController.h"
#include "services/ShareManager.h"
#include "services/Social.h"
#include "services/Statistics.h"
#include "services/UserDataController.h"

GlobalController& GlobalController::instance()
{
    if (!_instance)
        throw std::logic_error("the game has not booted");
    return *_instance;
}

void GlobalController::awake()
{
    // The first controller to wake keeps the place; a later one does not replace it.
    if (!_instance)
        _instance = this;
}

void GlobalController::onDestroy()
{
    // Destroying a controller that is not the registered one leaves the registration alone.
    if (_instance == this)
        _instance = nullptr;
}

void GlobalController::init()
{
    // The flag is set before the work starts, so a repeated call returns at once.
    if (std::exchange(_booted, true))
        return;
    gameTime().targetFrameRate = 60;
    Social::instance().authenticate([this](bool success) { HandleAuthenticated(success); });
    UIModule::instance().init();
    audioController->init();
    setting->init();
    roleSetting->init();
    userData->init();
    bonusSetting->init();
    ADConfig::init();
    AdManagerTolvar::instance().initialize();
    Statistics::start();
    Statistics::setLogEnabled(false);
    ShareManager::instance().init();
    app().loadScene("logo");
}

void GlobalController::update()
{
    common::TimerManager::instance().Update();
}

ObjectPool& GlobalController::getCurPool()
{
    constexpr int PRELOADED_BULLETS = 20;
    // The pool is a child of the scene. When it is destroyed with the scene the handle turns
    // empty, and the next call builds a new one.
    if (!_pool) {
        _pool = &scene().addChild("pool").add<ObjectPool>();
        _pool->addPool(prefabSetting->bullet, PRELOADED_BULLETS);
    }
    return *_pool;
}

void GlobalController::pause()
{
    common::TimerManager::instance().paused = true;
    gameTime().scale = 0;
}

void GlobalController::resume()
{
    common::TimerManager::instance().paused = false;
    // The scale becomes 1, whatever it was before the pause.
    gameTime().scale = 1;
}

Routine GlobalController::delayCallHandler(float delay, Action callback)
{
    // The delay and callback are taken by value, so they live on in the coroutine while it waits.
    co_await seconds(delay);
    callback();
}

void GlobalController::HandleAuthenticated(bool success)
{
    const Social::LocalUser& user = Social::instance().localUser;
    if (success)
        logDebug("Username: {}\nUser ID: {}\nIsUnderage: {}", user.userName, user.id, user.underage);
    else
        logDebug("social fail");
}
