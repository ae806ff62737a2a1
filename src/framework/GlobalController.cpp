#include "framework/GlobalController.h"

#include "engine/core/App.h"
#include "engine/core/ObjectPool.h"
#include "framework/TimerManager.h"

GlobalController& GlobalController::instance()
{
    if (!_instance)
        throw std::logic_error("the game has not booted");
    return *_instance;
}

void GlobalController::awake()
{
    if (!_instance)
        _instance = this;
}

void GlobalController::onDestroy()
{
    if (_instance == this)
        _instance = nullptr;
}

void GlobalController::init()
{
    if (std::exchange(_booted, true))
        return;
    gameTime().targetFrameRate = 60;
    UIModule::instance().init();
    setting->init();
    app().loadScene("logo");
}

void GlobalController::update()
{
    common::TimerManager::instance().Update();
}

ObjectPool& GlobalController::getCurPool()
{
    constexpr int PRELOADED_BULLETS = 20;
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
    gameTime().scale = 1;
}

Routine GlobalController::delayCallHandler(float delay, Action callback)
{
    co_await seconds(delay);
    callback();
}

void GlobalController::HandleAuthenticated(bool success)
{
    if (!success)
        logDebug("social fail");
}
