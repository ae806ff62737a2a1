#pragma once

#include <map>
#include <string_view>
#include <vector>

/// What two ad networks would call the game and its placements. The game has an account with neither, so these are
/// plain names.
struct ADConfig {
    enum class ADType { DoubleReward = 1, Restart };

    struct Network {
        std::string_view appId, extraLife, doubleReward, dailyCoins, restart;
    };
    static constexpr Network FIRST{"starstep", "extra-life", "double-reward", "daily-coins", "restart"};
    static constexpr Network SECOND{"starstep", "extraLife", "rewardedVideo", "dailyCoins", "video"};

    static inline std::map<ADType, std::string_view> firstPlacements;
    static inline std::vector<std::string_view> firstPlacementList;
    static inline std::map<ADType, std::string_view> secondPlacements;

    static void init()
    {
        firstPlacements = {{ADType::DoubleReward, FIRST.doubleReward}, {ADType::Restart, FIRST.restart}};
        firstPlacementList = {FIRST.doubleReward, FIRST.restart};
        secondPlacements = {{ADType::DoubleReward, SECOND.doubleReward}, {ADType::Restart, SECOND.restart}};
    }
};
