#pragma once

#include "engine/core/Math.h"

#include <array>
#include <optional>
#include <vector>

namespace engine {

enum class Key { Up, Down, Left, Right };

/// The first finger, or the mouse while its left button is down.
struct Touch {
    enum class Phase { Began, Moved, Stationary, Ended };

    Phase phase;
    Vec2 position; ///< Screen pixels from the bottom left.
};

/// Events are queued as they arrive and handed to the game a tick at a time, so that none is lost between ticks.
class Input {
public:
    // What the platform reports

    void keyEvent(Key key, bool down);
    void pointerDown(Vec2 position);
    void pointerMove(Vec2 position);
    void pointerUp(Vec2 position);
    /// Lets go of everything, as when the focus is lost and the releases will go elsewhere.
    void releaseAll();
    void beginTick();

    // What the game sees in this tick

    bool wasPressed(Key key) const { return _keys[std::size_t(key)].pressed; }
    bool wasReleased(Key key) const { return _keys[std::size_t(key)].released; }
    bool isHeld(Key key) const { return _keys[std::size_t(key)].held; }
    const std::optional<Touch>& touch() const { return _touch; }
    /// Where the pointer was last seen, touching or not.
    Vec2 pointer() const { return _pointer; }

private:
    struct KeyState {
        bool pressed = false;
        bool released = false;
        bool held = false;
    };
    struct KeyEvent {
        Key key;
        bool down;
    };

    void takeKeyEvents();
    void takeTouchEvent();

    std::vector<KeyEvent> _keyEvents;
    std::vector<Touch> _touchEvents;
    std::array<KeyState, 4> _keys;
    std::optional<Touch> _touch;
    Vec2 _pointer{0};
    bool _pointerIsDown = false;
};

Input& input();

} // namespace engine
