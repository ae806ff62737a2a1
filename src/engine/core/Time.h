#pragma once

#include <chrono>
#include <limits>

namespace engine {

inline constexpr int TICKS_PER_SECOND = 60;
inline constexpr float TICK = 1.0f / TICKS_PER_SECOND;
/// Slack for comparing sums of ticks with durations: 0.1 s is six ticks, not seven.
inline constexpr float TIME_EPSILON = 1e-4f;

struct Time {
    float scale = 1;
    int targetFrameRate = TICKS_PER_SECOND;
    int frameCount = 0;
    double sinceSceneLoad = 0; ///< Game time.

    float delta() const { return TICK * scale; }
    double realtime() const { return double(frameCount) / TICKS_PER_SECOND; }
};

/// The local date and time.
struct DateTime {
    /// A day number that no date has, for "never".
    static constexpr int NEVER = std::numeric_limits<int>::min();

    int year, month, day, hour, minute, second;

    int secondOfDay() const { return (hour * 60 + minute) * 60 + second; }
    /// The days from 1 January 1970 to this date, which tells every calendar day from every other.
    int dayNumber() const
    {
        using namespace std::chrono;
        const year_month_day date{std::chrono::year(year), std::chrono::month(unsigned(month)),
                                  std::chrono::day(unsigned(day))};
        return int(sys_days(date).time_since_epoch().count());
    }
};

Time& gameTime();
DateTime now();

/// This frame's length in game time.
inline float deltaTime()
{
    return gameTime().delta();
}

} // namespace engine
