#pragma once

#include "framework/Engine.h"

class Data;
class RoleSetting;

struct RewardData {
    enum class RewardType { Coin = 1, Role };

    int val = 0; ///< Coins, or the role's uID.
    RewardType rewardType = RewardType::Coin;
};

/// The login rewards, from assets/data/rewards.json: six days of coins, then a role.
class RewardSetting : public Component {
public:
    static constexpr int DAYS = 7;

    std::vector<RewardData> sevenDaysReward;

    void load(const Data& data, RoleSetting& roles);
};
