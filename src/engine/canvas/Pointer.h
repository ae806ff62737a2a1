#pragma once

#include "engine/core/Math.h"

namespace engine {

struct PointerEvent {
    int pointerId = 0;
    Vec2 position{0}; ///< Screen pixels from the bottom left.
    Vec2 delta{0};    ///< Pixels since the last tick.
    Vec2 pressPosition{0};
};

/// A component that hears the pointer. A press on a graphic goes to the handlers of the nearest object, from the
/// graphic's upwards, that has any; entering and leaving are told to all of those objects.
class PointerHandler {
public:
    virtual void OnPointerDown(const PointerEvent& /*event*/) {}
    /// Follows every press, wherever the pointer is by then and even if the object has been hidden.
    virtual void OnPointerUp(const PointerEvent& /*event*/) {}
    /// The press ended on the object on which it began.
    virtual void OnPointerClick(const PointerEvent& /*event*/) {}
    virtual void OnPointerEnter(const PointerEvent& /*event*/) {}
    virtual void OnPointerExit(const PointerEvent& /*event*/) {}
    /// The object that was pressed last is the selected one, and is told so every tick.
    virtual void OnSelect(const PointerEvent& /*event*/) {}
    virtual void OnUpdateSelected(const PointerEvent& /*event*/) {}

    /// A drag goes to the nearest handler that answers true, and cancels the click. Without one it is a plain press.
    virtual bool handlesDrag() const { return false; }
    virtual void OnBeginDrag(const PointerEvent& /*event*/) {}
    virtual void OnDrag(const PointerEvent& /*event*/) {}
    virtual void OnEndDrag(const PointerEvent& /*event*/) {}

protected:
    ~PointerHandler() = default;
};

/// A component that lets touches pass through the graphics on and below its object.
class RaycastFilter {
public:
    /// False where a touch passes through.
    virtual bool isRaycastLocationValid(Vec2 world) const = 0;

protected:
    ~RaycastFilter() = default;
};

/// Whether this tick's touch is on a graphic that catches touches. False without a touch.
bool pointerOverUI();

} // namespace engine
