#pragma once

#include "platform/gl/Renderer.h"

struct SDL_Window;
union SDL_Event;

namespace engine {
class App;
}

namespace platform {

struct WindowOptions {
    std::string assetFolder;
    std::optional<engine::Vec2i> size; ///< Without one, the window is upright and fits the display.
    bool offScreen = false;            ///< Draws the same pictures with no display and no input.
};

/// The game's window with its renderer. There is one at a time, and it must outlive the App that draws to it.
class Window {
public:
    /// Throws std::runtime_error when there is no display or no OpenGL ES 3.
    explicit Window(const WindowOptions& options);
    Window(const Window&) = delete;
    ~Window();

    /// The size that the window opened with. The picture keeps this shape, and input is measured in it.
    engine::Vec2i gameSize() const { return _gameSize; }
    Renderer& renderer() { return *_renderer; }

    /// Plays in real time until the window is closed.
    void run(engine::App& application);
    /// Hands the waiting keys, touches and focus changes to the game, or drops them if there is none to take them.
    void pollEvents(engine::App* application);
    /// Draws the current frame and shows it. Off screen, it returns when the picture is complete.
    void show(engine::App& application);
    bool isClosed() const { return _closed; }

private:
    struct Surface;

    void handle(const SDL_Event& event, engine::App& application);
    void handleFinger(const SDL_Event& event, engine::App& application);
    void setFocus(bool focused, engine::App& application);
    engine::Vec2i currentSize() const;
    engine::Vec2 toGame(engine::Vec2 windowPoint) const;

    std::unique_ptr<Surface> _surface;
    SDL_Window* _window = nullptr;
    std::unique_ptr<Renderer> _renderer;
    engine::Vec2i _gameSize{0};
    std::optional<std::int64_t> _firstFinger;
    bool _offScreen;
    bool _focused = true;
    bool _closed = false;
};

} // namespace platform
