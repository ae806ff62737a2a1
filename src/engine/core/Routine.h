#pragma once

#include <coroutine>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

class Component;

struct Wait {
    double remaining = 0;
    bool inGameTime = false;
};

/// `co_await seconds(t)`: game time, so it stands still during a pause. It always waits at least one frame.
inline Wait seconds(float time)
{
    return {time, true};
}

/// `co_await nextFrame()`: also during a pause.
inline Wait nextFrame()
{
    return {};
}

/// A timed routine; hand it to Component::startRoutine.
///
/// Write routines as functions that take their arguments by value, never as capturing lambdas: the captures would be
/// gone after the first wait. To wait for a condition, loop on nextFrame().
class [[nodiscard]] Routine {
public:
    struct promise_type {
        Wait wait;

        Routine get_return_object() { return Routine{std::coroutine_handle<promise_type>::from_promise(*this)}; }
        std::suspend_always initial_suspend() { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        std::suspend_always await_transform(Wait next)
        {
            wait = next;
            return {};
        }
        void return_void() {}
        void unhandled_exception() { throw; }
    };

    Routine(Routine&& other) noexcept : _frame(std::exchange(other._frame, {})) {}
    ~Routine()
    {
        if (_frame)
            _frame.destroy();
    }

private:
    friend class Scheduler;
    explicit Routine(std::coroutine_handle<promise_type> frame) : _frame(frame) {}

    std::coroutine_handle<promise_type> _frame;
};

struct RunningRoutine;

/// Refers to a started routine. An empty handle, or one whose routine has ended, is harmless.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RunningRoutine> routine) : _routine(std::move(routine)) {}

    bool isRunning() const;
    /// A routine may stop itself: it then runs on to its next wait, and ends there.
    void stop() const;

private:
    std::weak_ptr<RunningRoutine> _routine;
};

/// Resumes the routines of the application, in the order in which they were started.
class Scheduler {
public:
    RoutineHandle start(Component& owner, Routine routine);
    void stopAll(const Component& owner);
    void update();
    /// Frees the routines that have ended.
    void sweep();
    int count() const;
    long startedSoFar() const { return _started; }

private:
    static void resume(RunningRoutine& running);

    std::vector<std::shared_ptr<RunningRoutine>> _running;
    long _started = 0;
};

} // namespace engine
