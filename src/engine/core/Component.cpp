/*
 * Keeps a component's live state in step with its own switch and its object's visibility, and
 * hands its routines to the application's scheduler.
 */
#include "engine/core/Component.h"

#include "engine/core/App.h"

namespace engine {
namespace {

// Parameters are taken by value, so they live in the coroutine across the wait.
Routine callAfter(float delay, Action action)
{
    co_await seconds(delay);
    action();
}

} // namespace

void Component::setEnabled(bool enabled)
{
    _enabled = enabled;
    refreshLive();
}

void Component::refreshLive()
{
    const bool live = _enabled && _object->isShown();
    if (live == _live)
        return;
    // Stored before the callbacks, so that a nested change compares with the new state.
    _live = live;
    if (!live)
        return onDisable();
    if (!_started)
        app()._starting.push_back(this);
    onEnable();
}

RoutineHandle Component::startRoutine(Routine routine)
{
    return app().routines.start(*this, std::move(routine));
}

RoutineHandle Component::after(float delay, Action action)
{
    return startRoutine(callAfter(delay, std::move(action)));
}

void Component::stopAllRoutines()
{
    app().routines.stopAll(*this);
}

} // namespace engine
