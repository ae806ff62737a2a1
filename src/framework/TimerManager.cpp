/*
 * Runs the registered listeners once per unpaused update. A removal during a pass only marks the
 * entry, and the marked and destroyed ones are erased when the pass ends. Delayed calls are merely
 * stored in a list of their own.
 */
#include "framework/TimerManager.h"

#include "engine/core/App.h"

#include <algorithm>

namespace common {

void UpdateList::add(ITimerEvent* item)
{
    const auto found = std::ranges::find_if(_entries, [item](const Entry& entry) { return entry.item == item; });
    if (found == _entries.end())
        _entries.push_back({item});
    else
        found->leaving = false;
}

void UpdateList::remove(ITimerEvent* item)
{
    for (Entry& entry : _entries)
        entry.leaving |= entry.item == item;
    // During a pass this does nothing, and the mark alone keeps the listener from being called.
    prune();
}

void UpdateList::run()
{
    _updateLock = true;
    // An index survives the vector growing during a call, where an iterator might not. Entries
    // added meanwhile land behind the index and wait for the next pass. Nothing is erased until
    // the loop is over, so the index stays right.
    for (std::size_t i = _entries.size(); i-- > 0;)
        if (_entries[i].isServed())
            _entries[i].item->onUpdate();
    _updateLock = false;
    prune();
}

void UpdateList::prune()
{
    if (!_updateLock)
        std::erase_if(_entries, [](const Entry& entry) { return !entry.isServed(); });
}

bool UpdateList::contains(const ITimerEvent* item) const
{
    return std::ranges::any_of(_entries, [item](const Entry& entry) { return entry.isServed() && entry.item == item; });
}

int UpdateList::size() const
{
    return int(std::ranges::count_if(_entries, &Entry::isServed));
}

TimerManager::TimerManager()
{
    if (app().hasService<TimerManager>())
        throw std::logic_error("TimerManager is a singleton");
}

TimerManager& TimerManager::instance()
{
    return app().service<TimerManager>();
}

void TimerManager::Update()
{
    if (!paused)
        listeners.run();
}

const delayCallData* TimerManager::delayCall(delayCallData::delayCall func, float time, bool isIgnoreTimeScale)
{
    // A std::list never moves its elements, so this address identifies the record until it is
    // cancelled.
    return &delayCalls.emplace_back(delayCallData{std::move(func), time, isIgnoreTimeScale});
}

void TimerManager::cancelDelayCall(const delayCallData* d)
{
    delayCalls.remove_if([d](const delayCallData& each) { return &each == d; });
}

} // namespace common
