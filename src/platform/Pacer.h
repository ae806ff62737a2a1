#pragma once

#include "engine/core/Time.h"

#include <algorithm>
#include <chrono>

namespace platform {

/// Keeps the ticks in step with the wall clock, whatever the display's refresh rate.
class Pacer {
public:
    using Clock = std::chrono::steady_clock;

    explicit Pacer(Clock::time_point start) : _nextTick(start) {}

    Clock::time_point nextTick() const { return _nextTick; }

    /// How many ticks to run now. Time lost in a long stall is let go, not made up for in a rush.
    int takeDueTicks(Clock::time_point now)
    {
        if (now < _nextTick)
            return 0;
        const auto due = (now - _nextTick) / PERIOD + 1;
        _nextTick += due * PERIOD;
        return int(std::min<decltype(+due)>(due, MAX_CATCH_UP));
    }

private:
    static constexpr std::chrono::nanoseconds PERIOD{1'000'000'000 / engine::TICKS_PER_SECOND};
    static constexpr int MAX_CATCH_UP = 5;

    Clock::time_point _nextTick;
};

} // namespace platform
