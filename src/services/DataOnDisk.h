#pragma once

#include "engine/core/Time.h"

#include <vector>

/// The saved record. Its fields, in this order, are the keys of the save file's JSON.
struct DataOnDisk {
    std::vector<int> roleBought;      ///< The uIDs of the owned roles.
    std::vector<int> sevenDayRewards; ///< 0, 1, 2, ...: one entry for each claimed day.
    std::vector<int> bonusLevel;      ///< By bonus kind.
    int best = 0;
    int coin = 0;
    int infiniteBest = 0;
    int passedIdx = 0;                          ///< Story levels passed.
    int lastDateDay = engine::DateTime::NEVER;  ///< The day of the last login reward, as a DateTime::dayNumber.
    int lastDailyDay = engine::DateTime::NEVER; ///< The same for the result panel's daily reward.
    int backupID = 0;

    bool operator==(const DataOnDisk&) const = default;
};
