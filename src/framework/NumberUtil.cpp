/*
 * Splits whole seconds into base-60 groups from the right; the leftmost group keeps the remainder,
 * so it can exceed 59.
 */
#include "framework/NumberUtil.h"

#include <fmt/core.h>

namespace common {

std::string NumberUtil::numberToTime(float time, int digit)
{
    int rest = int(time);
    std::string lowerGroups;
    for (; digit > 1; --digit, rest /= 60)
        lowerGroups.insert(0, fmt::format(":{:02}", rest % 60));
    return fmt::format("{:02}{}", rest, lowerGroups);
}

} // namespace common
