/*
 * Turns SDL events into the game's input. Arrow keys, the left mouse button and touches go to the
 * App's input, focus changes to the App itself. Mouse and finger drive one pointer, and
 * _firstFinger holds the touch that leads it, if there is one. Both pass through toGame(), so the
 * game gets its own coordinates whatever the shape of the window.
 */
#include "engine/core/App.h"
#include "platform/Window.h"

#include <SDL.h>

namespace platform {

using engine::Key;
using engine::Vec2;

namespace {

std::optional<Key> arrowOf(SDL_Keycode code)
{
    switch (code) {
    case SDLK_UP: return Key::Up;
    case SDLK_DOWN: return Key::Down;
    case SDLK_LEFT: return Key::Left;
    case SDLK_RIGHT: return Key::Right;
    default: return std::nullopt;
    }
}

} // namespace

void Window::handle(const SDL_Event& event, engine::App& application)
{
    engine::Input& input = application.input;
    switch (event.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        // SDL sends further key-downs, marked as repeats, while a key is held. Only the real press
        // and release get through.
        if (const auto key = arrowOf(event.key.keysym.sym); key && !event.key.repeat)
            input.keyEvent(*key, event.type == SDL_KEYDOWN);
        break;
    case SDL_MOUSEBUTTONDOWN:
        if (event.button.button == SDL_BUTTON_LEFT)
            input.pointerDown(toGame({event.button.x, event.button.y}));
        break;
    case SDL_MOUSEBUTTONUP:
        if (event.button.button == SDL_BUTTON_LEFT)
            input.pointerUp(toGame({event.button.x, event.button.y}));
        break;
    case SDL_MOUSEMOTION:
        if (!_firstFinger)
            input.pointerMove(toGame({event.motion.x, event.motion.y}));
        break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: handleFinger(event, application); break;
    case SDL_WINDOWEVENT:
        if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED || event.window.event == SDL_WINDOWEVENT_FOCUS_LOST)
            setFocus(event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED, application);
        break;
    }
}

void Window::handleFinger(const SDL_Event& event, engine::App& application)
{
    const SDL_TouchFingerEvent& finger = event.tfinger;
    if (SDL_GetTouchDeviceType(finger.touchId) != SDL_TOUCH_DEVICE_DIRECT)
        return; // a touchpad already moves the mouse
    if (event.type == SDL_FINGERDOWN && !_firstFinger)
        _firstFinger = finger.fingerId;
    // An empty _firstFinger differs from every id, so a motion or lift after a focus change does
    // nothing until a new touch leads.
    if (_firstFinger != finger.fingerId)
        return;

    // SDL gives touches as fractions of the window: 0.5 across a width of 400 is 200.
    const Vec2 position = toGame(Vec2{finger.x, finger.y} * Vec2{currentSize()});
    if (event.type == SDL_FINGERDOWN) {
        application.input.pointerDown(position);
    } else if (event.type == SDL_FINGERMOTION) {
        application.input.pointerMove(position);
    } else {
        application.input.pointerUp(position);
        _firstFinger.reset();
    }
}

void Window::setFocus(bool focused, engine::App& application)
{
    // A repeated report of the same focus stops here, before it can drop the leading finger.
    if (std::exchange(_focused, focused) == focused)
        return;
    _firstFinger.reset();
    application.setFocus(focused);
}

// Window points count down from the top, game points up from the bottom. With a game of 100x200
// and its picture 200x400 at (100, 0) in a 400x400 window, (200, 100) becomes (200, 300), then
// (0.5, 0.75) of the picture, then (50, 150). Points beside the picture fall outside the game
// size, as nothing is clamped.
Vec2 Window::toGame(Vec2 windowPoint) const
{
    const engine::Vec2i size = currentSize();
    const Viewport picture = Viewport::letterboxed(_gameSize, size);
    const Vec2 fromBottom{windowPoint.x, float(size.y) - windowPoint.y};
    return (fromBottom - Vec2{picture.origin}) / Vec2{picture.size} * Vec2{_gameSize};
}

} // namespace platform
