/*
 * Hands each line to the sink if one is set, or else to standard error with its level's prefix,
 * and counts errors either way.
 */
#include "engine/core/Log.h"

namespace engine {

Logger& logger()
{
    static Logger instance;
    return instance;
}

void Logger::write(LogLevel level, std::string_view line)
{
    if (level == LogLevel::Error)
        ++errorCount;
    if (sink)
        return sink(level, line);
    constexpr const char* PREFIXES[] = {"", "warning: ", "error: "};
    fmt::print(stderr, "{}{}\n", PREFIXES[int(level)], line);
}

} // namespace engine
