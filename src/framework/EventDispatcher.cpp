/*
 * Keeps a list of listeners for each event name and calls them with a parameter. The lists hold
 * handles, so a destroyed listener is skipped on dispatch and erased at the next add for that
 * event.
 */
#include "framework/EventDispatcher.h"

#include "engine/core/App.h"

#include <algorithm>

namespace common {
namespace {

bool contains(const std::vector<Handle<IEvent>>& list, const IEvent* item)
{
    return std::ranges::any_of(list, [item](const auto& each) { return each == item; });
}

} // namespace

EventDispatcher& EventDispatcher::instance()
{
    return app().service<EventDispatcher>();
}

void EventDispatcher::addEventListener(std::string_view eventType, IEvent* item)
{
    auto& list = listeners[std::string(eventType)];
    std::erase_if(list, [](const auto& each) { return !each; });
    if (!contains(list, item))
        list.emplace_back(item);
}

void EventDispatcher::removeEventListener(std::string_view eventType, IEvent* item)
{
    if (const auto found = listeners.find(eventType); found != listeners.end())
        std::erase_if(found->second, [item](const auto& each) { return each == item; });
}

void EventDispatcher::dispatchEvent(std::string_view eventType, const std::any& param)
{
    // This iterator survives handlers that add listeners, since a map insertion leaves it valid
    // and no map entry is erased.
    const auto found = listeners.find(eventType);
    if (found == listeners.end())
        return;
    const auto called = found->second; // Handlers may change the list.
    // Each listener is checked against the live list just before its call. One added by a handler
    // is not in the copy, so it waits for the next dispatch.
    for (auto each = called.rbegin(); each != called.rend(); ++each)
        if (*each && contains(found->second, each->get()))
            (*each)->handler(eventType, param);
}

} // namespace common
