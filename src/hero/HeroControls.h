#pragma once

#include "framework/Config.h"

class KeyBoardButton;

/// Turns swipes and arrow keys, or else the on-screen buttons, into requests for a step.
class HeroControls {
public:
    using Request = std::function<void(Direction)>;

    std::array<KeyBoardButton*, 4> buttons{}; ///< Up, down, left, right.
    Request request;

    void useButtons(bool use);
    void poll(bool sidewaysOnly);
    /// Whatever made the latest request is still down. This is asked afresh, so that a release that no poll saw, during
    /// a pause say, still counts.
    bool isDirectionHeld();
    /// Forgets the held direction and the touch.
    void release();
    /// Also forgets presses of the buttons that no poll has seen.
    void reset();

    /// The direction of a swipe of `delta` pixels; None while it is too short.
    static Direction swipeDirection(Vec2 delta);

private:
    enum class Source { None, Key, Touch, Button };

    void moveInputCheck(bool sidewaysOnly);
    void keyBoardInputCheck(bool sidewaysOnly);
    void swipeCheck(bool sidewaysOnly);
    void hold(Source source, Direction direction, bool sidewaysOnly);

    Source _heldBy = Source::None;
    Direction _held = Direction::None;
    Vec2 _lastPos{0};
    bool _hasTouchDown = false;
    bool _hasSwiped = false;
    bool _usesButtons = false;
};
