/*
 * Platform reports go into two queues, one for keys and one for touches, and beginTick() moves
 * part of each into the state that the game reads until the next tick. Keys are taken in a batch
 * with at most one press in it, touches one event at a time. Moves without a touch skip the queue
 * and set the pointer at once.
 */
#include "engine/core/Input.h"

namespace engine {

void Input::keyEvent(Key key, bool down)
{
    _keyEvents.push_back({key, down});
}

void Input::pointerDown(Vec2 position)
{
    // A press that comes while another is down ends that one first, so Began and Ended alternate
    // in the queue.
    pointerUp(position);
    _pointerIsDown = true;
    _touchEvents.push_back({Touch::Phase::Began, position});
}

void Input::pointerMove(Vec2 position)
{
    // Moves in a row merge into the newest, since a tick takes only one touch event and the queue
    // would fall behind.
    if (!_pointerIsDown)
        _pointer = position;
    else if (!_touchEvents.empty() && _touchEvents.back().phase == Touch::Phase::Moved)
        _touchEvents.back().position = position;
    else
        _touchEvents.push_back({Touch::Phase::Moved, position});
}

void Input::pointerUp(Vec2 position)
{
    if (_pointerIsDown)
        _touchEvents.push_back({Touch::Phase::Ended, position});
    _pointerIsDown = false;
}

void Input::releaseAll()
{
    for (const Key key : {Key::Up, Key::Down, Key::Left, Key::Right})
        keyEvent(key, false);
    constexpr Vec2 OFF_SCREEN{-1e4f}; // so that the release clicks nothing
    pointerUp(OFF_SCREEN);
}

void Input::beginTick()
{
    takeKeyEvents();
    takeTouchEvent();
}

void Input::takeKeyEvents()
{
    for (KeyState& key : _keys)
        key.pressed = key.released = false;

    // A second press waits for the next tick, so that presses are always seen in their order.
    auto event = _keyEvents.begin();
    // With down, up, down queued for a key that is up, this tick takes the first two: the key
    // reads as pressed and released, but not held. The last press waits.
    for (bool sawPress = false; event != _keyEvents.end() && !(sawPress && event->down); ++event) {
        KeyState& key = _keys[std::size_t(event->key)];
        // A repeat of the state that the key is in already counts as neither a press nor a
        // release.
        if (key.held == event->down)
            continue;
        key.held = event->down;
        (event->down ? key.pressed : key.released) = true;
        sawPress |= event->down;
    }
    _keyEvents.erase(_keyEvents.begin(), event);
}

void Input::takeTouchEvent()
{
    if (!_touchEvents.empty()) {
        _touch = _touchEvents.front();
        _touchEvents.erase(_touchEvents.begin());
        _pointer = _touch->position;
    } else if (_touch && _touch->phase != Touch::Phase::Ended) {
        _touch->phase = Touch::Phase::Stationary;
    } else {
        // An ended touch is seen for one tick and then gone.
        _touch.reset();
    }
}

} // namespace engine
