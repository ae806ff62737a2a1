#pragma once

#include <string>

namespace common {

struct NumberUtil {
    /// Seconds as a clock of `digit` groups: 3725 is "01:02:05" with three and "62:05" with two.
    static std::string numberToTime(float time, int digit);
};

} // namespace common
