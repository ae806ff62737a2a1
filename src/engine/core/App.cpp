/*
 * Runs the game frame by frame. Each tick advances a pending scene load, starts new components,
 * delivers input, focus and messages, and then runs updates, routines, tweens and late updates;
 * render draws the result separately. Scene loads, messages and focus changes are only queued when
 * requested and take effect in a later tick. The free functions at the end reach the one
 * application through `current`, so they need a living App.
 */
#include "engine/core/App.h"

#include "engine/audio/AudioSource.h"
#include "engine/canvas/EventSystem.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"

#include <algorithm>

namespace engine {
namespace {

App* current = nullptr;

/// A PNG of one black pixel.
void writeBlankPicture(const std::string& path)
{
    constexpr char BYTES[] =
        "\x89\x50\x4e\x47\x0d\x0a\x1a\x0a\x00\x00\x00\x0d\x49\x48\x44\x52\x00\x00\x00\x01\x00\x00\x00\x01"
        "\x08\x00\x00\x00\x00\x3a\x7e\x9b\x55\x00\x00\x00\x0a\x49\x44\x41\x54\x78\x9c\x63\x60\x00\x00\x00"
        "\x02\x00\x01\x48\xaf\xa4\x71\x00\x00\x00\x00\x49\x45\x4e\x44\xae\x42\x60\x82";
    try {
        // The literal's closing null is not part of the picture.
        writeFileAtomically(path, {BYTES, sizeof BYTES - 1});
    } catch (const std::runtime_error& error) {
        logError("{}", error.what());
    }
}

} // namespace

App::App(AppConfig appConfig)
    : config(std::move(appConfig)), graphics(config.graphics), audio(config.audio), random(config.seed),
      fxRandom(~config.seed), assets(config.assetFolder), preferences(config.dataFolder + "/preferences.json")
{
    // Members are built before this point, so their constructors can't use app(). A throw here
    // skips the destructor, which leaves `current` pointing at the first application.
    if (current)
        throw std::logic_error("only one application can run at a time");
    current = this;
}

App::~App()
{
    // The order matters: onQuit runs while both trees are whole, the trees go before the services
    // that components may still use, and `current` is cleared last because the teardown needs
    // app().
    forEachLive([](Component& component) { component.onQuit(); });
    replace(_scene);
    replace(_persistent);
    _services.clear();
    current = nullptr;
}

void App::tick()
{
    // Drawn before anything moves on, so the picture shows the frame in which it was asked for,
    // even when several ticks run between two renders.
    if (!_screenshot.empty()) // its frame was never drawn
        render();
    ++time.frameCount;
    // Activation sets sinceSceneLoad to 0 and the next line adds to it, so a new scene's first
    // tick already counts one delta.
    advanceSceneLoad();
    time.sinceSceneLoad += time.delta();
    startComponents();

    input.beginTick();
    deliverFocus();
    deliverMessages();
    service<EventSystem>().update();

    updateAll(_updating, &Component::update);
    routines.update();
    tweens.update();
    // Components that updates, routines or tweens brought to life start before the late updates.
    // The call after those does the same for components that late updates add, so they have
    // started before the frame is drawn.
    startComponents();
    updateAll(_updatingLate, &Component::lateUpdate);
    startComponents();

    // render returns early without graphics, so the request is met and cleared here.
    if (!graphics && !_screenshot.empty())
        writeBlankPicture(std::exchange(_screenshot, {}));
}

void App::render()
{
    if (!graphics)
        return;
    if (!Camera::main())
        graphics->draw({}, {}, BLACK, nullptr);
    // An insertion sort, because std::stable_sort allocates.
    for (auto each = cameras.begin(); each != cameras.end(); ++each)
        std::rotate(std::ranges::upper_bound(cameras.begin(), each, (*each)->depth, {}, &Camera::depth), each,
                    each + 1);
    // The cameras now stand in ascending depth, and upper_bound puts each behind its equals.
    // Depths 1, 0, 1 become 0, 1, 1 with the first 1 still ahead.
    for (std::size_t i = 0; i < cameras.size(); ++i)
        cameras[i]->render();
    if (!_screenshot.empty())
        graphics->saveScreenshot(std::exchange(_screenshot, {}));
}

void App::defineScene(std::string name, SceneBuilder builder)
{
    _sceneBuilders[std::move(name)] = std::move(builder);
}

void App::loadScene(std::string name)
{
    // Starting at READY saves the tick that an asynchronous load spends on getting there.
    loadSceneAsync(std::move(name))->progress = SceneLoad::READY;
}

std::shared_ptr<App::SceneLoad> App::loadSceneAsync(std::string name)
{
    // Checked before the pending load is touched, so a wrong name leaves that load in place and
    // the later lookup can't fail.
    if (!_sceneBuilders.contains(name))
        throw std::invalid_argument("there is no scene named \"" + name + "\"");
    // A newer request replaces one that is still waiting; the older handle then never reaches 1.
    _sceneLoad = std::make_shared<SceneLoad>();
    _sceneLoad->name = std::move(name);
    return _sceneLoad;
}

void App::advanceSceneLoad()
{
    // Loads wait while an overlay suspends the game.
    if (!_sceneLoad || _overlay)
        return;
    // A scene is built in one step, so there is nothing to prepare but the answer.
    const bool wasReady = std::exchange(_sceneLoad->progress, SceneLoad::READY) == SceneLoad::READY;
    if (!wasReady || !_sceneLoad->allowActivation)
        return;
    // Taken out before any game code runs, so a load requested by the builder is kept for the next
    // tick instead of being overwritten.
    const auto load = std::exchange(_sceneLoad, {});
    load->progress = 1;
    replace(_scene);
    assets.releaseUnused();
    _sceneName = load->name;
    time.sinceSceneLoad = 0;
    _sceneBuilders.at(_sceneName)(*_scene);
}

/// Destroys a root, drops every reference that the engine has into it, and only then frees it.
void App::replace(std::unique_ptr<Object>& root)
{
    // The component lists hold plain pointers, so they are purged before the graveyard is cleared
    // and the old root is freed.
    root->destroy();
    routines.sweep();
    tweens.sweep();
    for (auto* components : {&_starting, &_updating, &_updatingLate})
        std::erase_if(*components, [](Component* each) { return each->object().isDestroyed(); });
    _graveyard.clear();
    // The old root's name is copied before the assignment frees that root.
    root = std::make_unique<Object>(root->name);
}

void App::startComponents()
{
    // Goes by index because start() may append to the list, and what it appends starts in the same
    // pass. A component that is no longer live is dropped unstarted; refreshLive queues it again.
    // One that is listed twice starts once, thanks to the flag.
    for (std::size_t i = 0; i < _starting.size(); ++i)
        if (Component& component = *_starting[i]; component._live && !std::exchange(component._started, true))
            component.start();
    _starting.clear();
}

void App::updateAll(const std::vector<Component*>& components, void (Component::*callback)())
{
    for (std::size_t i = 0; i < components.size(); ++i) {
        Component& component = *components[i];
        // A component that went live during this pass gets its start() before its first callback.
        // That start() may disable it, so `_live` is tested again below.
        if (component._live && !component._started)
            startComponents();
        if (component._live && !isSuspended(component.object()))
            (component.*callback)();
    }
}

void App::forEachLive(const std::function<void(Component&)>& visit)
{
    // `_live` is read just before each visit, so a component that an earlier visitor disabled is
    // skipped.
    for (const Object* root : {_persistent.get(), _scene.get()})
        for (Component* component : root->getAll<Component>())
            if (component->_live)
                visit(*component);
}

void App::sendMessage(std::string objectName, std::string message, std::string text)
{
    _messages.push_back({std::move(objectName), std::move(message), std::move(text)});
}

void App::deliverMessages()
{
    // The queue is emptied first, so a message sent by a receiver waits for the next tick. Unlike
    // focus changes, messages also reach suspended objects.
    for (const Message& message : std::exchange(_messages, {})) {
        forEachLive([&](Component& component) {
            if (component.object().name == message.objectName)
                component.onMessage(message.name, message.text);
        });
    }
}

void App::setFocus(bool focused)
{
    // Input is released at once, while components hear of the change in the next tick.
    if (!focused)
        input.releaseAll();
    _focusChanges.push_back(focused);
}

void App::deliverFocus()
{
    for (const bool focused : std::exchange(_focusChanges, {})) {
        forEachLive([&](Component& component) {
            // A suspended component misses the change; it is not repeated when the overlay goes.
            if (!isSuspended(component.object()))
                component.onFocus(focused);
        });
    }
}

void App::suspendAllBut(Object* overlay)
{
    _overlay = overlay;
    for (const Object* root : {_persistent.get(), _scene.get()})
        for (AudioSource* source : root->getAll<AudioSource>())
            source->syncVoice();
}

std::size_t App::nextServiceId()
{
    // Ids are counted per process and not per application, so a type keeps its number when another
    // App is made.
    static std::size_t count = 0;
    return count++;
}

std::shared_ptr<void>& App::serviceSlot(std::size_t id)
{
    // Growing the vector invalidates references returned earlier, so none may be held while
    // another service is being made.
    if (id >= _services.size())
        _services.resize(id + 1);
    return _services[id];
}

App& app()
{
    return *current;
}

Object& scene()
{
    return app().sceneRoot();
}

Time& gameTime()
{
    return app().time;
}

Input& input()
{
    return app().input;
}

Random& rng()
{
    return app().random;
}

Random& fxRng()
{
    return app().fxRandom;
}

Assets& assets()
{
    return app().assets;
}

Resources& resources()
{
    return app().resources;
}

Preferences& prefs()
{
    return app().preferences;
}

DateTime now()
{
    const auto& start = app().config.startDate;
    // The cast drops fractions of a second: 90.7 s after the start date counts as 90.
    const std::time_t moment = start ? *start + std::time_t(gameTime().realtime()) : std::time(nullptr);
    std::tm local{};
    localtime_r(&moment, &local);
    // The C library counts years from 1900 and months from 0, so 124 and 0 become 2024 and 1.
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec};
}

} // namespace engine
