#include "screens/play/KeyBoardButton.h"

#include "screens/Widgets.h"

void KeyBoardButton::reset()
{
    _pressed = _released = false;
    setHeld(false);
}

void KeyBoardButton::OnPointerDown(const PointerEvent& event)
{
    Button::OnPointerDown(event);
    _pressed = true;
    _released = false;
    setHeld(true);
}

void KeyBoardButton::OnPointerUp(const PointerEvent& event)
{
    Button::OnPointerUp(event);
    _released |= _held;
    setHeld(false);
}

void KeyBoardButton::setHeld(bool held)
{
    constexpr float RESTING_ALPHA = 0.62f; // light on the scenery, until a thumb is on it
    _held = held;
    _cap->color.a = held ? 1 : RESTING_ALPHA;
    _cap->sprite = held ? _sunk : _raised;
}

void KeyBoardButton::awake()
{
    const std::string& name = object().name;
    label = "KeyBoardButton:" + name;
    _cap = &ui::image(object(), "ui/key-" + name, {0, 0}, object().size);
    _raised = _cap->sprite;
    _sunk = sprite("ui/key-" + name + "-pressed");
    setHeld(false);
}

std::array<KeyBoardButton*, 4> addArrowKeys(Object& keyBoard)
{
    // A flat cross that fits between the board and the bottom of the screen. A thumb may miss a key by `reach`.
    const auto addKey = [&](std::string name, Direction direction, Vec2 at, float size, Vec2 reach) {
        Object& key = ui::anchor(ui::box(keyBoard, std::move(name), at, Vec2{size}), ui::Edge::Bottom);
        ui::stretch(ui::blocker(key).object(), -reach);
        return &key.add<KeyBoardButton>(direction);
    };
    auto* left = addKey("left", Direction::Left, {-29, 22}, 27, {12, 8});
    auto* right = addKey("right", Direction::Right, {29, 22}, 27, {12, 8});
    return {addKey("up", Direction::Top, {0, 33}, 22, {3, 0}), addKey("down", Direction::Bottom, {0, 11}, 22, {3, 0}),
            left, right};
}
