/*
 * Lets code react to an object's pointer events by assigning functions instead of writing a
 * handler class. Get() finds or adds the component, the caller sets delegates on it, and each
 * override passes its event on with the object.
 */
#pragma once

#include "engine/canvas/Pointer.h"
#include "framework/Engine.h"

namespace common {

/// Hands the pointer events of its object to whichever delegates are set.
class EventTriggerListener : public Component, public PointerHandler {
public:
    using VoidDelegate = std::function<void(Object& go, const PointerEvent& eventData)>;
    using VoidBaseDelegate = VoidDelegate;

    // Each delegate holds one function, so assigning again replaces the earlier one.
    VoidDelegate onClick, onDown, onEnter, onExit, onUp, onDrag;
    VoidBaseDelegate onSelect, onUpdateSelect;
    VoidDelegate onBeginDrag;

    // Repeated calls for one object share a listener, and so share its delegates.
    static EventTriggerListener& Get(Object& go) { return go.getOrAdd<EventTriggerListener>(); }

    void OnPointerClick(const PointerEvent& event) override { fire(onClick, object(), event); }
    void OnPointerDown(const PointerEvent& event) override { fire(onDown, object(), event); }
    void OnPointerEnter(const PointerEvent& event) override { fire(onEnter, object(), event); }
    void OnPointerExit(const PointerEvent& event) override { fire(onExit, object(), event); }
    void OnPointerUp(const PointerEvent& event) override { fire(onUp, object(), event); }
    void OnSelect(const PointerEvent& event) override { fire(onSelect, object(), event); }
    void OnUpdateSelected(const PointerEvent& event) override { fire(onUpdateSelect, object(), event); }
    void OnBeginDrag(const PointerEvent& event) override { fire(onBeginDrag, object(), event); }
    void OnDrag(const PointerEvent& event) override { fire(onDrag, object(), event); }
    // The answer follows the delegates as they are now: setting just onClick gives false, and
    // adding onDrag turns it true.
    bool handlesDrag() const override { return onDrag || onBeginDrag; }
};

} // namespace common
