/*
 * Opens a window with an OpenGL ES context through SDL and runs the game's main loop in it. Each
 * pass sleeps until the next tick, takes the events, runs the ticks that are due and draws one
 * frame. The game's size is fixed when the window opens; later changes only alter how the renderer
 * fits it to the surface.
 */
#include "platform/Window.h"

#include "engine/core/App.h"
#include "platform/Pacer.h"
#include "platform/QuietDrivers.h"

#include <SDL.h>
#include <fmt/core.h>

#include <thread>

namespace platform {

using engine::Vec2i;

namespace {

constexpr Vec2i USUAL_SIZE{540, 960};
constexpr float SHARE_OF_DISPLAY = 0.9f; // leaves room for a title bar

// Call it right after the failure, before another SDL call can replace the error text.
[[noreturn]] void fail(std::string_view what)
{
    throw std::runtime_error(fmt::format("{} ({})", what, SDL_GetError()));
}

/// SDL's video system, from start to end.
struct Video {
    explicit Video(bool offScreen)
    {
        // Hints come before SDL_Init, which reads the video driver's hint as it starts.
        SDL_SetHint(SDL_HINT_APP_NAME, "Starstep");
        // Otherwise each touch would arrive a second time, as a mouse event.
        SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
        // The click that focuses the window also reaches the game.
        SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
        SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
        if (offScreen) {
            // The override priority beats an SDL_VIDEODRIVER set in the environment.
            SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
            SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1"); // nobody would read the request to quit
        }
        if (SDL_Init(SDL_INIT_VIDEO) != 0)
            fail("there is no display to open a window on");
    }
    Video(const Video&) = delete;
    ~Video() { SDL_Quit(); }

    /// Left to itself, SDL would rather run unseen than report that it found no display.
    static bool fellBackToNothing()
    {
        const std::string_view driver = SDL_GetCurrentVideoDriver();
        const char* asked = SDL_GetHint(SDL_HINT_VIDEODRIVER);
        // An unseen driver is fine when it was asked for, through the environment or by the
        // constructor's own hint.
        return (driver == "offscreen" || driver == "dummy") && !(asked && *asked);
    }
};

Vec2i sizeThatFitsDisplay()
{
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0)
        return USUAL_SIZE;
    constexpr Vec2i SHAPE{9, 16};
    // Counts whole 9 by 16 units, so the shape stays exact. A usable 1920x1080 has room for 67 by
    // height; nine tenths of that is 60, which makes 540x960.
    const int unit = std::min(usable.w / SHAPE.x, usable.h / SHAPE.y);
    return SHAPE * std::max(1, int(float(unit) * SHARE_OF_DISPLAY));
}

SDL_Window* createWindow(Vec2i size)
{
    // SDL chooses the window's pixel format from these attributes, so they are set before it is
    // created.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    return SDL_CreateWindow("Starstep", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                            SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
}

// On a high-density display this can exceed currentSize, which counts in window units.
Vec2i sizeInPixels(SDL_Window* window)
{
    Vec2i size{0};
    SDL_GL_GetDrawableSize(window, &size.x, &size.y);
    return size;
}

} // namespace

/// A window with a current GL context.
struct Window::Surface {
    explicit Surface(const WindowOptions& options) : video(options.offScreen)
    {
        if (Video::fellBackToNothing())
            throw std::runtime_error("there is no display to open a window on");
        window.reset(createWindow(options.size.value_or(options.offScreen ? USUAL_SIZE : sizeThatFitsDisplay())));
        if (window)
            context.reset(SDL_GL_CreateContext(window.get()));
        // Catches both failures, since without a window the context stays null too.
        if (!context)
            fail("can't open a window with OpenGL ES 3");
        SDL_GL_SetSwapInterval(options.offScreen ? 0 : 1);
        SDL_StopTextInput(); // an input method would swallow the arrow keys
    }

    // Members are destroyed in reverse: context, window, then SDL itself. Keep this order.
    Video video;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window{nullptr, SDL_DestroyWindow};
    std::unique_ptr<void, void (*)(void*)> context{nullptr, SDL_GL_DeleteContext};
};

Window::Window(const WindowOptions& options) : _offScreen(options.offScreen)
{
    {
        // Lives only for this block, so standard error is back before the renderer is built. If
        // Surface throws, it is restored as well, in time for main's message.
        const QuietDrivers quiet;
        _surface = std::make_unique<Surface>(options);
    }
    _window = _surface->window.get();
    _gameSize = currentSize();
    _renderer = std::make_unique<Renderer>(options.assetFolder + "/shaders");
    _renderer->fit(_gameSize, sizeInPixels(_window));
}

// Defined here because deleting a Surface needs its complete type.
Window::~Window() = default;

Vec2i Window::currentSize() const
{
    Vec2i size{0};
    SDL_GetWindowSize(_window, &size.x, &size.y);
    return size;
}

void Window::run(engine::App& application)
{
    Pacer pacer(Pacer::Clock::now());
    while (!_closed) {
        std::this_thread::sleep_until(pacer.nextTick());
        // Events go first, so the ticks of this pass already see them.
        pollEvents(&application);
        for (int due = pacer.takeDueTicks(Pacer::Clock::now()); due > 0; --due)
            application.tick();
        // A minimized window isn't drawn, but the game's ticks go on.
        if (!(SDL_GetWindowFlags(_window) & SDL_WINDOW_MINIMIZED))
            show(application);
    }
}

// Without an application, events other than quit are dropped.
void Window::pollEvents(engine::App* application)
{
    for (SDL_Event event; SDL_PollEvent(&event);) {
        if (event.type == SDL_QUIT)
            _closed = true;
        else if (application)
            handle(event, *application);
    }
    // Refitting on each call covers resizes without handling their events.
    _renderer->fit(_gameSize, sizeInPixels(_window));
}

void Window::show(engine::App& application)
{
    application.render();
    if (_offScreen)
        _renderer->finish();
    else
        SDL_GL_SwapWindow(_window);
}

} // namespace platform
