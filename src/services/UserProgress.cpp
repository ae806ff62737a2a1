// UserDataController: coins, scores, roles, upgrades and the login reward.

#include "framework/Config.h"
#include "hero/BonusSetting.h"
#include "hero/RoleSetting.h"
#include "screens/RewardSetting.h"
#include "services/UserDataController.h"

#include <algorithm>
#include <climits>

int UserDataController::onGetCoin(int num)
{
    const int before = coin();
    // The sum is made in 64 bits, where it can't overflow, and is then clamped to int.
    setCoin(int(std::clamp<std::int64_t>(std::int64_t{before} + num, INT_MIN, INT_MAX)));
    // Listeners hear the change that took place, which clamping can make smaller than num:
    // 2147483600 plus 100 stops at 2147483647, so differ is 47.
    const int differ = coin() - before;
    // A copy, since listeners may come and go while they are told.
    for (const auto& listener : std::vector(_coinListeners))
        if (listener && std::count(_coinListeners.begin(), _coinListeners.end(), listener.get()))
            listener->onGetCoin(differ, coin());
    // Read again, because a listener may have changed the total.
    return coin();
}

void UserDataController::addEventListener(IOnGetCoinHandler* item)
{
    // Handles of destroyed listeners equal null and are cleared out here. The check below keeps a
    // listener that registers twice from being told twice.
    std::erase(_coinListeners, nullptr);
    if (!std::count(_coinListeners.begin(), _coinListeners.end(), item))
        _coinListeners.emplace_back(item);
}

void UserDataController::removeEventListener(IOnGetCoinHandler* item)
{
    std::erase(_coinListeners, item);
}

bool UserDataController::onScore(int newScore)
{
    // Equalling the best isn't a new best, and writes nothing.
    if (newScore <= best())
        return false;
    setBest(newScore);
    return true;
}

bool UserDataController::onInfiniteScore(int newScore)
{
    if (newScore <= infiniteBest())
        return false;
    setInfiniteBest(newScore);
    return true;
}

void UserDataController::onPass(int idx)
{
    global().roleSetting->onPass(idx);
    // Progress only rises here. With passedIdx at 3, passing level 3 makes it 4, while replaying
    // level 1 changes nothing. Levels from infiniteMapIdx on never count.
    if (idx < Config::infiniteMapIdx && idx >= passedIdx())
        setPassedIdx(idx + 1);
}

bool UserDataController::hadRoleUnlocked(int uid) const
{
    return std::ranges::count(_dataOnDisk.roleBought, uid) > 0;
}

bool UserDataController::onGetRole(int uID, bool remindLater)
{
    // This check keeps each role in the record once.
    if (hadRoleUnlocked(uID))
        return false;
    // The reminder is kept in memory only, so one not shown before the game closes is lost, though
    // the role stays owned.
    if (remindLater)
        _remindUID.push_back(uID);
    _dataOnDisk.roleBought.push_back(uID);
    refreshDataOnLocalAndIcloud();
    return true;
}

int UserDataController::onremind()
{
    const std::vector<int> waiting = std::exchange(_remindUID, {});
    return waiting.empty() ? -1 : waiting.front();
}

int UserDataController::getBonusLevel(int idx) const
{
    // An index outside the saved list reads as level 0.
    return idx >= 0 && idx < std::ssize(_dataOnDisk.bonusLevel) ? _dataOnDisk.bonusLevel[idx] : 0;
}

bool UserDataController::onBonusUpgrade(int id)
{
    BonusData* data = global().bonusSetting->getBonusData(id);
    const int level = getBonusLevel(id);
    if (!data || level >= data->topLevel()) {
        logDebug("out range:{}level:{}", id, level);
        return false;
    }
    // The cost at index level buys the step to level + 1: from level 2 the price is
    // levelAndCost[2].
    if (!coinEnough(data->levelAndCost[level])) {
        logDebug("out money:{}level:{}", id, level);
        return false;
    }
    // The level is raised before paying because onGetCoin writes the record: the level and the
    // payment then go into one write, and the coin listeners already see the new level.
    data->level = _dataOnDisk.bonusLevel[id] = level + 1;
    onGetCoin(-data->levelAndCost[level]);
    return true;
}

bool UserDataController::hasContinusReward(int day) const
{
    // Days count from 0, so after two claims only day 2 is next.
    return day == continueslogin() && day < RewardSetting::DAYS;
}

const RewardData* UserDataController::onCheckContinusReward(int day) const
{
    return hasContinusReward(day) ? &global().rewardSetting->sevenDaysReward[day] : nullptr;
}

const RewardData* UserDataController::onGetSevenDaysReward()
{
    // Taking the flag and clearing it in one step makes a second call on the same day return null.
    if (!std::exchange(_shouldGiveContinusReward, false))
        return nullptr;
    _dataOnDisk.lastDateDay = now().dayNumber();
    const RewardData* reward = onCheckContinusReward(continueslogin());
    if (!reward)
        return nullptr;
    // The number added is the count before the addition, so the list runs 0, 1, 2 and its length
    // is the next day to claim. It must precede onGetRole, which writes the record itself when the
    // role is new; for an owned role it returns false, and the write below is made instead.
    _dataOnDisk.sevenDayRewards.push_back(continueslogin());
    // The claim and its role go into the same write.
    if (reward->rewardType != RewardData::RewardType::Role || !onGetRole(reward->val, false))
        refreshDataOnLocalAndIcloud();
    return reward;
}
