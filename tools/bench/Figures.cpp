/*
 * Reduces samples to single figures and reads this process's memory use from Linux's /proc.
 */
#include "Figures.h"

#include "engine/core/Files.h"

#include <algorithm>

void Worst::offer(double candidate, std::string_view place)
{
    // A tie keeps the earlier place, and as `value` starts at 0, a candidate must be positive to
    // register.
    if (candidate <= value)
        return;
    value = candidate;
    where[place.copy(where, sizeof where - 1)] = '\0';
}

double median(std::vector<double> values)
{
    std::ranges::sort(values);
    return values.empty() ? 0 : values[values.size() / 2];
}

double megabytes(std::string_view field)
{
    const std::string status = engine::readFile("/proc/self/status");
    return std::stod(status.substr(status.find(field) + field.size() + 1)) / 1024;
}
