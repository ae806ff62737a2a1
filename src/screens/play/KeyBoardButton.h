#pragma once

#include "engine/canvas/Button.h"
#include "framework/Config.h"

/// An on-screen arrow key. Its presses and releases are kept until they are polled, so a quick tap gives both.
class KeyBoardButton : public Button {
public:
    explicit KeyBoardButton(Direction direction) : keyCode(direction) {}

    const Direction keyCode;

    /// True once for a press.
    bool keyDown() { return std::exchange(_pressed, false); }
    /// True once for a release that no new press has followed.
    bool keyUp() { return std::exchange(_released, false); }
    bool isHeld() const { return _held; }
    /// Forgets what has not been polled, and the finger that is on the key.
    void reset();

    void awake() override;
    void onDisable() override { reset(); }
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

private:
    void setHeld(bool held);

    Image* _cap = nullptr;
    const Sprite* _raised = nullptr;
    const Sprite* _sunk = nullptr;
    bool _pressed = false;
    bool _released = false;
    bool _held = false;
};

/// Adds the keys, as children named after their directions, and returns them: up, down, left, right.
std::array<KeyBoardButton*, 4> addArrowKeys(Object& keyBoard);
