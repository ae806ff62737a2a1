#pragma once

#include "engine/canvas/Graphic.h"
#include "engine/canvas/Pointer.h"

namespace engine {

/// It is pressed through the graphics on and below its object that catch touches.
class Button : public Component, public PointerHandler {
public:
    std::string label; ///< What tools call it: "MainUI.onClickPause".
    Action onClick;

    Graphic* targetGraphic = nullptr; ///< Takes the tints. By default the graphic that the object already has.
    Color normalColor = WHITE;
    Color pressedColor = rgb(0xdcdcdc);
    Color disabledColor = rgb(0xa0a0a0);

    bool interactable() const { return _interactable; }
    /// One that is not interactable still keeps touches from what lies behind it.
    void setInteractable(bool interactable);
    /// Held down, with the pointer still on it.
    bool isPressed() const { return _held && _pointerInside; }

    void awake() override;
    void start() override { refreshTint(); }
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerClick(const PointerEvent& event) override;
    void OnPointerEnter(const PointerEvent& event) override;
    void OnPointerExit(const PointerEvent& event) override;

private:
    void refreshTint();

    bool _interactable = true;
    bool _held = false;
    bool _pointerInside = false;
};

} // namespace engine
