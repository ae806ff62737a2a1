#pragma once

#include "engine/core/Assets.h"
#include "engine/core/Input.h"
#include "engine/core/Object.h"
#include "engine/core/Preferences.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "engine/motion/Tweener.h"

#include <ctime>

namespace engine {

class AudioDevice;
class Camera;
class Graphics;

enum class SystemLanguage { English, Chinese, ChineseSimplified, ChineseTraditional, Japanese, Korean };

/// Everything that the outside world hands in. The same config and input give the same game.
struct AppConfig {
    std::string assetFolder;
    std::string dataFolder;     ///< Saves, preferences and screenshots.
    std::string picturesFolder; ///< Where shared pictures go.
    Vec2i screenSize{540, 960}; ///< The pixels that input is measured in, fixed at start.
    std::uint64_t seed = 1;
    std::optional<std::time_t> startDate; ///< When set, the date starts here and moves with the frames.
    SystemLanguage systemLanguage = SystemLanguage::English;
    Graphics* graphics = nullptr; ///< Both may be null, and must outlive the application.
    AudioDevice* audio = nullptr;
};

/// The running application: the scene, what outlives scenes, and the order of a frame. There is one at a time.
class App {
public:
    using SceneBuilder = std::function<void(Object& root)>;

    /// A scene being prepared in the background.
    struct SceneLoad {
        static constexpr float READY = 0.9f;

        std::string name;
        float progress = 0; ///< Stays at READY until activation is allowed.
        bool allowActivation = true;
    };

    explicit App(AppConfig appConfig);
    App(const App&) = delete;
    App& operator=(const App&) = delete;
    ~App();

    /// Advances the game by one frame of 1/60 s.
    void tick();
    /// Draws the current frame to the screen, if there are graphics.
    void render();

    // Scenes

    void defineScene(std::string name, SceneBuilder builder);
    /// The scene replaces the current one at the start of the next tick.
    void loadScene(std::string name);
    std::shared_ptr<SceneLoad> loadSceneAsync(std::string name);
    const std::string& sceneName() const { return _sceneName; }
    Object& sceneRoot() const { return *_scene; }
    /// The parent of what outlives scenes.
    Object& persistentRoot() const { return *_persistent; }
    void keepAcrossScenes(Object& object) { object.setParent(*_persistent); }

    /// The first such component on a shown object, or null. It searches the whole tree.
    template <class T>
    T* find() const
    {
        T* found = _scene->find<T>();
        return found ? found : _persistent->find<T>();
    }

    // The outside world

    /// Reaches the components of every object of that name at the start of the next tick.
    void sendMessage(std::string objectName, std::string message, std::string text = {});
    void setFocus(bool focused);
    /// Stops everything outside `overlay`, sound included, until it is called with null.
    void suspendAllBut(Object* overlay);
    bool isSuspended(const Object& object) const { return _overlay && !object.isWithin(*_overlay); }
    /// Writes this frame's picture to a PNG file in the data folder. Without graphics it is blank.
    void captureScreenshot(const std::string& fileName) { _screenshot = config.dataFolder + "/" + fileName; }

    /// The application's one T, made on first use and destroyed with the application.
    template <class T>
    T& service()
    {
        if (!hasService<T>()) {
            auto made = std::make_shared<T>();
            serviceSlot(serviceId<T>()) = std::move(made);
        }
        return *static_cast<T*>(_services[serviceId<T>()].get());
    }

    template <class T>
    bool hasService()
    {
        return serviceSlot(serviceId<T>()) != nullptr;
    }

    const AppConfig config;
    Graphics* graphics;
    AudioDevice* audio;
    Time time;
    Input input;
    Random random;
    Random fxRandom;
    Assets assets;
    Resources resources;
    Preferences preferences;
    Scheduler routines;
    Tweener tweens;
    std::vector<Camera*> cameras; ///< The live ones.

private:
    friend class Component;
    friend class Object;

    struct Message {
        std::string objectName, name, text;
    };

    template <class T>
    static std::size_t serviceId()
    {
        static const std::size_t id = nextServiceId();
        return id;
    }
    static std::size_t nextServiceId();
    std::shared_ptr<void>& serviceSlot(std::size_t id);

    void advanceSceneLoad();
    void replace(std::unique_ptr<Object>& root);
    void deliverMessages();
    void deliverFocus();
    void startComponents();
    void updateAll(const std::vector<Component*>& components, void (Component::*callback)());
    void forEachLive(const std::function<void(Component&)>& visit);

    std::map<std::string, SceneBuilder, std::less<>> _sceneBuilders;
    std::shared_ptr<SceneLoad> _sceneLoad;
    std::string _sceneName;
    std::unique_ptr<Object> _scene = std::make_unique<Object>("scene");
    std::unique_ptr<Object> _persistent = std::make_unique<Object>("persistent");
    std::vector<std::unique_ptr<Object>> _graveyard;
    std::vector<Component*> _starting;
    std::vector<Component*> _updating;
    std::vector<Component*> _updatingLate;
    std::vector<Message> _messages;
    std::vector<bool> _focusChanges;
    std::vector<std::shared_ptr<void>> _services;
    Handle<Object> _overlay;
    std::string _screenshot;
};

App& app();

} // namespace engine
