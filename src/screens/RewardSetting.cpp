/*
 * Fills the week's login rewards from data, replacing any loaded before.
 */
#include "screens/RewardSetting.h"

#include "framework/Data.h"
#include "hero/RoleSetting.h"

void RewardSetting::load(const Data& data, RoleSetting& roles)
{
    sevenDaysReward.clear();
    for (const int coins : data["coins"].asInts(1))
        sevenDaysReward.push_back({coins, RewardData::RewardType::Coin});
    // Counted before the role is added: six amounts and the role make up DAYS.
    data["coins"].require(sevenDaysReward.size() == DAYS - 1, "needs six amounts");
    const int uID = data["roleUID"].asInt();
    data["roleUID"].require(roles.getRoleByUID(uID), "names no role");
    sevenDaysReward.push_back({uID, RewardData::RewardType::Role});
}
