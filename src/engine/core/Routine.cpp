/*
 * Runs coroutines in steps, one frame at a time, for the components that own them. A start runs
 * the routine at once up to its first wait; each later update resumes those whose wait is over and
 * then frees the ended ones. Stopping just sets a flag that the handles reach through a weak
 * pointer, so the list never shrinks while it is being walked.
 */
#include "engine/core/Routine.h"

#include "engine/core/App.h"

#include <algorithm>

namespace engine {

struct RunningRoutine {
    RunningRoutine(Component& startedBy, Routine started) : owner(&startedBy), routine(std::move(started)) {}

    Component* owner;
    Routine routine;
    int lastResumed = 0;
    bool ended = false;
};

bool RoutineHandle::isRunning() const
{
    const auto running = _routine.lock();
    return running && !running->ended;
}

void RoutineHandle::stop() const
{
    if (const auto running = _routine.lock())
        running->ended = true;
}

RoutineHandle Scheduler::start(Component& owner, Routine routine)
{
    if (!owner.object().isShown())
        return {};
    ++_started;
    // The copied pointer keeps the entry alive and reachable even if the routine starts others on
    // its first run and the vector reallocates.
    const auto running = _running.emplace_back(std::make_shared<RunningRoutine>(owner, std::move(routine)));
    resume(*running);
    return RoutineHandle{running};
}

void Scheduler::resume(RunningRoutine& running)
{
    running.lastResumed = gameTime().frameCount;
    running.routine._frame.resume();
    // With |= a stop made by the routine itself during this run is kept.
    running.ended |= running.routine._frame.done();
}

void Scheduler::stopAll(const Component& owner)
{
    for (const auto& running : _running)
        running->ended |= running->owner == &owner;
}

void Scheduler::update()
{
    const Time& time = gameTime();
    // Counts by index because a resumed routine may start others and grow the list. Those already
    // ran this frame, so lastResumed keeps them from running twice.
    for (std::size_t i = 0; i < _running.size(); ++i) {
        RunningRoutine& running = *_running[i];
        if (running.ended || running.lastResumed == time.frameCount || app().isSuspended(running.owner->object()))
            continue;
        if (Wait& wait = running.routine._frame.promise().wait; wait.inGameTime) {
            // A wait of 0.1 s is over after six ticks, when what remains lies within TIME_EPSILON
            // of zero.
            wait.remaining -= time.delta();
            if (time.scale == 0 || wait.remaining > TIME_EPSILON)
                continue;
        }
        resume(running);
    }
    sweep();
}

void Scheduler::sweep()
{
    std::erase_if(_running, [](const auto& running) { return running->ended; });
}

int Scheduler::count() const
{
    return int(std::ranges::count_if(_running, [](const auto& running) { return !running->ended; }));
}

} // namespace engine
