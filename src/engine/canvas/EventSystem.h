#pragma once

#include "engine/canvas/Raycaster.h"

namespace engine {

/// Turns the touch into calls of pointer handlers. The application runs it once a tick, before the updates.
class EventSystem {
public:
    void update();
    bool isPointerOverUI() const { return _overUI; }

private:
    using Message = void (PointerHandler::*)(const PointerEvent&);

    void press(Object* hit);
    void drag();
    void release(Object* hit);
    void hover(Object* hit);
    void send(const Object* object, Message message) const;
    void sendEnding(const Object* object, Message message) const;

    Raycaster _raycaster;
    PointerEvent _event;
    std::vector<Handle<Object>> _entered; ///< The objects with handlers that the pointer is in.
    Handle<Object> _touched;              ///< The graphic on which the touch began.
    Handle<Object> _pressed;
    Handle<Object> _dragged;
    Handle<Object> _selected;
    bool _overUI = false;
};

} // namespace engine
