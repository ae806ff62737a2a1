#pragma once

#include "framework/Engine.h"

#include <any>
#include <map>

namespace common {

namespace GameEventType {

inline constexpr std::string_view TRIGGER_FIGHT = "triggerFight";
inline constexpr std::string_view END_FIGHT = "endFight";
inline constexpr std::string_view TRIGGER_DRAMA = "triggerDrama";

} // namespace GameEventType

class IEvent : public virtual Tracked {
public:
    virtual void handler(std::string_view eventName, const std::any& param) = 0;
};

/// Listeners by the name of an event. A destroyed listener leaves by itself.
class EventDispatcher {
public:
    static EventDispatcher& instance();

    /// A listener that is there already is not added again.
    void addEventListener(std::string_view eventType, IEvent* item);
    void removeEventListener(std::string_view eventType, IEvent* item);
    /// From the last added to the first. A listener that is removed before its turn is not called.
    void dispatchEvent(std::string_view eventType, const std::any& param = {});

private:
    std::map<std::string, std::vector<Handle<IEvent>>, std::less<>> listeners;
};

} // namespace common
