#pragma once

#include <fmt/core.h>

#include <functional>
#include <string_view>

namespace engine {

enum class LogLevel { Debug, Warning, Error };

struct Logger {
    bool verbose = false; ///< Debug lines are dropped, unformatted, unless this is set.
    int errorCount = 0;
    std::function<void(LogLevel, std::string_view)> sink; ///< Takes the place of standard error when set.

    void write(LogLevel level, std::string_view line);
};

Logger& logger();

template <class... Args>
void logDebug(fmt::format_string<Args...> format, Args&&... args)
{
    if (logger().verbose)
        logger().write(LogLevel::Debug, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void logWarning(fmt::format_string<Args...> format, Args&&... args)
{
    logger().write(LogLevel::Warning, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void logError(fmt::format_string<Args...> format, Args&&... args)
{
    logger().write(LogLevel::Error, fmt::format(format, std::forward<Args>(args)...));
}

} // namespace engine
