#pragma once

#include "engine/core/Handle.h"
#include "engine/core/Routine.h"

#include <string_view>

namespace engine {

class Object;
struct DrawContext;

/// Behaviour attached to an object. Overrides of the callbacks must be public: Object::add looks for them.
class Component : public virtual Tracked {
public:
    /// Not yet known in the constructor: build children in awake().
    Object& object() const { return *_object; }

    bool isEnabled() const { return _enabled; }
    void setEnabled(bool enabled);
    /// Enabled, on an object that is shown.
    bool isLive() const { return _live; }

    /// Runs the routine at once up to its first wait. It ends when it is stopped, or when this component's object is
    /// hidden or destroyed; on a hidden object it never starts.
    RoutineHandle startRoutine(Routine routine);
    /// Calls `action` after `delay` seconds of game time, as a routine of this component.
    RoutineHandle after(float delay, Action action);
    void stopAllRoutines();

    /// Right after being added, whether or not the object is shown.
    virtual void awake() {}
    /// Once, before the first frame in which the object is shown.
    virtual void start() {}
    virtual void update() {}
    /// After this frame's routines and tweens.
    virtual void lateUpdate() {}
    virtual void onEnable() {}
    virtual void onDisable() {}
    virtual void onDestroy() {}
    /// The application gained or lost the focus.
    virtual void onFocus(bool /*focused*/) {}
    virtual void onQuit() {}
    virtual void onMessage(std::string_view /*name*/, std::string_view /*text*/) {}
    /// Adds quads. Changes to the context hold for the object's later components and for its children.
    virtual void draw(DrawContext& /*context*/) {}

private:
    friend class Object;
    friend class App;
    void refreshLive();

    Object* _object = nullptr;
    bool _enabled = true;
    bool _live = false;
    bool _started = false;
};

} // namespace engine
