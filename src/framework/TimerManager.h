#pragma once

#include "framework/Engine.h"

#include <list>

namespace common {

using callback0 = Action;
template <class T>
using callback1 = std::function<void(T)>;

class ITimerEvent : public virtual Tracked {
public:
    virtual void onUpdate() = 0;
};

/// Listeners that are served from the last added to the first, and may come and go during a pass. A destroyed
/// listener leaves by itself.
class UpdateList {
public:
    /// Also takes back a removal asked for during this pass.
    void add(ITimerEvent* item);
    void remove(ITimerEvent* item);
    void run();
    /// Drops the listeners that are destroyed or were removed during a pass.
    void prune();
    bool contains(const ITimerEvent* item) const;
    int size() const;

private:
    struct Entry {
        Handle<ITimerEvent> item;
        bool leaving = false;

        bool isServed() const { return item && !leaving; }
    };

    std::vector<Entry> _entries;
    bool _updateLock = false;
};

struct delayCallData {
    using delayCall = Action;

    delayCall delayCallFunc;
    float time;
    bool isIgnoreTimeScale;
};

/// The game's heartbeat: the global object runs one pass every frame.
class TimerManager {
public:
    TimerManager();
    static TimerManager& instance();

    void Update();
    void addEventListeners(ITimerEvent* item) { listeners.add(item); }
    void removeEventListeners(ITimerEvent* item) { listeners.remove(item); }
    void removeUnavailable() { listeners.prune(); }

    /// These only keep records. Calls that really run are GameController::delayCall and Component::after.
    const delayCallData* delayCall(delayCallData::delayCall func, float time, bool isIgnoreTimeScale);
    void cancelDelayCall(const delayCallData* d);

    bool paused = false;
    UpdateList listeners;
    std::list<delayCallData> delayCalls;
};

} // namespace common
