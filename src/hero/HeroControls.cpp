/*
 * Turns keys, swipes or on-screen buttons into direction requests, and remembers which source
 * holds the current direction. Each poll first drops a hold that has ended, then reads either the
 * buttons or the keys and touch. Accepted input goes through hold, which records the source and
 * makes the request. isDirectionHeld then asks that same source whether it is still down.
 */
#include "hero/HeroControls.h"

#include "engine/canvas/EventSystem.h"
#include "engine/core/Input.h"
#include "screens/play/KeyBoardButton.h"

namespace {

using enum Direction;

constexpr float SHORTEST_SWIPE_SQUARED = 500;

/// Keys and buttons are both listed as up, down, left, right.
int indexOf(Direction direction)
{
    return int(direction) - int(Top);
}

} // namespace

// A delta of (20, 10) has a squared length of 500 and just counts, while (20, 9) with 481 gives
// None.
Direction HeroControls::swipeDirection(Vec2 delta)
{
    constexpr float ROUNDING = 1e-3f; // an exact diagonal is vertical
    if (delta.x * delta.x + delta.y * delta.y < SHORTEST_SWIPE_SQUARED)
        return None;
    // The sign is dropped, so up and down share the two limits, and delta.y tells them apart at
    // the end.
    const float angle = std::abs(angleOf(delta));
    if (angle < Config::ANGLE_OPERATION_1 - ROUNDING)
        return Right;
    if (angle > Config::ANGLE_OPERATION_3 + ROUNDING)
        return Left;
    return delta.y > 0 ? Top : Bottom;
}

void HeroControls::useButtons(bool use)
{
    // Input is reset only on a real change, so repeating the current setting doesn't break a hold.
    if (std::exchange(_usesButtons, use) != use)
        reset();
}

void HeroControls::poll(bool sidewaysOnly)
{
    isDirectionHeld(); // forgets a direction that has been let go
    if (_usesButtons)
        keyBoardInputCheck(sidewaysOnly);
    else
        moveInputCheck(sidewaysOnly);
}

void HeroControls::moveInputCheck(bool sidewaysOnly)
{
    // Each key pressed in this frame makes a request, and the last one is remembered as held. A
    // swipe is checked after the keys and so replaces them.
    for (const Direction direction : {Top, Bottom, Right, Left})
        if (input().wasPressed(Key(indexOf(direction))))
            hold(Source::Key, direction, sidewaysOnly);
    swipeCheck(sidewaysOnly);
}

void HeroControls::keyBoardInputCheck(bool sidewaysOnly)
{
    for (const Direction direction : {Top, Bottom, Left, Right})
        if (buttons[std::size_t(indexOf(direction))]->keyDown())
            hold(Source::Button, direction, sidewaysOnly);
}

// Allows one swipe per touch. The distance counts from the first position seen off the UI, not
// from the previous frame, so a slow drag still adds up.
void HeroControls::swipeCheck(bool sidewaysOnly)
{
    const auto& touch = input().touch();
    if (!touch || touch->phase == Touch::Phase::Began)
        _hasTouchDown = _hasSwiped = false;
    if (!touch || _hasSwiped || pointerOverUI())
        return;
    if (!std::exchange(_hasTouchDown, true))
        _lastPos = touch->position;
    if (touch->phase != Touch::Phase::Moved)
        return;
    if (const Direction direction = swipeDirection(touch->position - _lastPos); direction != None) {
        // Set before hold can refuse the direction, so a vertical swipe uses up its touch even
        // when only sideways moves are allowed.
        _hasSwiped = true;
        hold(Source::Touch, direction, sidewaysOnly);
    }
}

void HeroControls::hold(Source source, Direction direction, bool sidewaysOnly)
{
    if (sidewaysOnly && (direction == Top || direction == Bottom))
        return;
    _heldBy = source;
    _held = direction;
    request(direction);
}

// Also clears the source when it has been let go. A touch that has just begun doesn't count,
// because it is a new finger and not the one that swiped.
bool HeroControls::isDirectionHeld()
{
    const auto& touch = input().touch();
    bool held = false;
    switch (_heldBy) {
    case Source::None: break;
    case Source::Key: held = input().isHeld(Key(indexOf(_held))); break;
    case Source::Touch:
        held = touch && touch->phase != Touch::Phase::Began && touch->phase != Touch::Phase::Ended;
        break;
    case Source::Button: held = buttons[std::size_t(indexOf(_held))]->isHeld(); break;
    }
    if (!held)
        _heldBy = Source::None;
    return held;
}

// A finger still down can swipe again afterwards, measured from where it is then.
void HeroControls::release()
{
    _heldBy = Source::None;
    _hasTouchDown = _hasSwiped = false;
}

// Buttons must already be assigned, since each is used without a null check.
void HeroControls::reset()
{
    release();
    for (KeyBoardButton* button : buttons)
        button->reset();
}
