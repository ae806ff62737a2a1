/*
 * Tracks whether the pointer is down and inside, and tints the graphic after each change. A button
 * that is not interactable still tracks the pointer but drops the click.
 */
#include "engine/canvas/Button.h"

namespace engine {

void Button::awake()
{
    targetGraphic = object().get<Graphic>();
}

void Button::setInteractable(bool interactable)
{
    _interactable = interactable;
    refreshTint();
}

void Button::OnPointerDown(const PointerEvent&)
{
    _held = _pointerInside = true;
    refreshTint();
}

void Button::OnPointerUp(const PointerEvent&)
{
    _held = false;
    refreshTint();
}

void Button::OnPointerClick(const PointerEvent&)
{
    if (_interactable)
        fire(onClick);
}

void Button::OnPointerEnter(const PointerEvent&)
{
    _pointerInside = true;
    refreshTint();
}

void Button::OnPointerExit(const PointerEvent&)
{
    // _held stays set, so sliding back in shows the pressed colour again.
    _pointerInside = false;
    refreshTint();
}

void Button::refreshTint()
{
    if (targetGraphic)
        targetGraphic->tint = !_interactable ? disabledColor : isPressed() ? pressedColor : normalColor;
}

} // namespace engine
