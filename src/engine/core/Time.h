#pragma once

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
    int year, month, day, hour, minute, second;

    int secondOfDay() const { return (hour * 60 + minute) * 60 + second; }
};

Time& gameTime();
DateTime now();

/// This frame's length in game time.
inline float deltaTime()
{
    return gameTime().delta();
}

} // namespace engine
