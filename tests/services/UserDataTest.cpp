/*
 * Checks the rules by which the player's record changes: coins and their listeners, levels,
 * scores, roles, daily rewards, upgrades and guides. Tests change it through userData() and read
 * it back, often after restart(), so that only what was stored counts. A date given to setDate()
 * holds from the next start, so a new day takes both calls.
 */
#include "hero/BonusSetting.h"
#include "hero/RoleSetting.h"
#include "screens/RewardSetting.h"
#include "services/UserDataController.h"
#include "support/GameTest.h"

#include <climits>

namespace {

using UserDataTest = GameTest;
using Changes = std::vector<std::pair<int, int>>;

// Records each change and then runs an action, which lets a test alter the list of listeners in
// the middle of a notification.
struct Listener : IOnGetCoinHandler {
    void onGetCoin(int differ, int final) override
    {
        heard.emplace_back(differ, final);
        fire(then);
    }

    Changes heard;
    Action then;
};

// Asks the running game on each call, so the result is right after a restart() too.
RoleSetting& roles()
{
    return *global().roleSetting;
}

TEST_F(UserDataTest, ListenersHearEveryChangeUntilTheyLeaveOrEnd)
{
    Listener first, second;
    auto gone = std::make_unique<Listener>();
    // first is added twice but must hear each change once.
    for (Listener* listener : {&first, gone.get(), &second, &first})
        userData().addEventListener(listener);
    // A listener that is destroyed must leave the list by itself.
    gone.reset();
    userData().onGetCoin(50);
    // Removed during the round for -60, second must not hear that change any more.
    first.then = [&] { userData().removeEventListener(&second); };
    EXPECT_EQ(userData().onGetCoin(-60), -10);
    EXPECT_EQ(first.heard, (Changes{{50, 50}, {-60, -10}}));
    EXPECT_EQ(second.heard, (Changes{{50, 50}}));

    userData().setCoin(INT_MAX - 1);
    // The sum stops at INT_MAX instead of overflowing.
    EXPECT_EQ(userData().onGetCoin(500), INT_MAX);
}

TEST_F(UserDataTest, OnlyStoryLevelsOpenChaptersButAllGrantTheirRoles)
{
    userData().onPass(12);
    userData().onPass(11);
    EXPECT_EQ(userData().passedIdx(), 0);
    EXPECT_TRUE(userData().hadRoleUnlocked(roles().getHalloweenRole()->uID));
    EXPECT_EQ(roles().getRoleByUID(userData().onremind())->price, 12);
    userData().onPass(11);
    EXPECT_EQ(userData().onremind(), -1);

    userData().onPass(2);
    userData().onPass(0);
    EXPECT_TRUE(userData().onScore(8));
    EXPECT_FALSE(userData().onScore(8));
    EXPECT_TRUE(userData().onInfiniteScore(3));
    restart();
    // Passing level 2 opens 2 + 1 = 3, and passing 0 afterwards does not lower it.
    EXPECT_EQ(std::tuple(userData().passedIdx(), userData().best(), userData().infiniteBest()), std::tuple(3, 8, 3));
}

TEST_F(UserDataTest, OnlyAnOwnedRoleCanBeChosenAndItIsRemembered)
{
    // setCurRole() takes a place in roleList and ignores a role that is not owned, while
    // onGetRole() takes the uID.
    roles().setCurRole(2);
    EXPECT_EQ(roles().curRole(), 0);
    userData().onGetRole(roles().roleList[2].uID, false);
    roles().setCurRole(2);
    restart();
    EXPECT_EQ(&roles().curRoleData(), &roles().roleList[2]);
}

TEST_F(UserDataTest, TheLoginRewardComesOnceADayAndEndsWithItsRole)
{
    const RewardData* reward = nullptr;
    for (int day = 0; day < 7; ++day) {
        ASSERT_TRUE(userData().hasContinusReward(day));
        reward = userData().onGetSevenDaysReward();
        ASSERT_EQ(reward, &global().rewardSetting->sevenDaysReward[day]);
        EXPECT_FALSE(userData().onGetSevenDaysReward());
        restart();
        EXPECT_FALSE(userData().shouldGiveContinusReward());
        // The dates run 5, 7, 9 March and so on to 19: the skipped day in between costs no reward.
        setDate(2026, 3, 7 + 2 * day);
        restart();
    }
    EXPECT_FALSE(userData().shouldGiveContinusReward());
    const RoleData* role = roles().getRoleByUID(global().rewardSetting->sevenDaysReward[6].val);
    EXPECT_EQ(role->unlockCondition, RoleData::RoleUnlockCondition::SevenDaysReward);
    EXPECT_TRUE(userData().hadRoleUnlocked(role->uID));
    // The hub's guide spends the first reward on the second role.
    EXPECT_GE(global().rewardSetting->sevenDaysReward[0].val, roles().roleList[1].price);
}

TEST_F(UserDataTest, ANewCalendarDayResetsTheCountersAndBringsTheRewards)
{
    const auto counters = [] {
        return std::array{userData().videoTime(), userData().dailyVideoTime(), prefs().getInt("todayCoinWatchAndroid")};
    };
    const auto rewardsDue = [] {
        return std::pair{userData().shouldGiveContinusReward(), userData().getLastDailyDay() != now().dayNumber()};
    };
    // 5 March: both rewards are taken, and the counters count.
    ASSERT_TRUE(userData().onGetSevenDaysReward());
    userData().onGetDailyReward();
    userData().setVideoTime(1);
    userData().setDailyVideoTime(2);
    prefs().setInt("todayCoinWatchAndroid", 3);
    restart();
    EXPECT_EQ(counters(), (std::array{1, 2, 3}));
    EXPECT_EQ(rewardsDue(), std::pair(false, false)) << "the same day";

    // Day 5 again, so a comparison of days of the month would see no change.
    setDate(2026, 4, 5);
    restart();
    EXPECT_EQ(counters(), (std::array{0, 0, 0}));
    EXPECT_EQ(rewardsDue(), std::pair(true, true)) << "the same day of the next month";

    // A day stored as a day of the month, as older versions did, is a day long past: one reward, and nothing breaks.
    ASSERT_TRUE(userData().onGetSevenDaysReward());
    prefs().setInt("lastDay", 5);
    userData().setVideoTime(1);
    restart();
    EXPECT_EQ(userData().videoTime(), 0);
    EXPECT_FALSE(userData().shouldGiveContinusReward()) << "the reward was taken today";
}

TEST_F(UserDataTest, AnUpgradeNeedsItsPriceAndANextLevel)
{
    const BonusData& heart = *global().bonusSetting->getBonusData(BonusType::Heart);
    // One coin less than the price is refused, and the exact price leaves 0. The prices run out
    // just at the top level.
    for (const int price : heart.levelAndCost) {
        userData().setCoin(price - 1);
        EXPECT_FALSE(userData().onBonusUpgrade(heart.id));
        userData().setCoin(price);
        EXPECT_TRUE(userData().onBonusUpgrade(heart.id));
        EXPECT_EQ(userData().coin(), 0);
    }
    EXPECT_EQ(heart.level, heart.topLevel());
    userData().setCoin(100'000);
    // Even with coins enough, the top level and numbers outside 0 to 6 are refused.
    for (const int id : {heart.id, -1, 7})
        EXPECT_FALSE(userData().onBonusUpgrade(id));
    EXPECT_TRUE(logged("out money:2level:0") && logged("out range:7level:0"));
}

TEST_F(UserDataTest, EachGuideIsOfferedOnce)
{
    // Asking uses a guide up, so the next call gives the next one and at last an empty string.
    for (const char* guide : {"guide_role", "guide_upgrade", ""})
        EXPECT_EQ(userData().getCurGuide(), guide);
    userData().onPass(1);
    for (const char* guide : {"guide_endless", ""})
        EXPECT_EQ(userData().getCurGuide(), guide);
}

} // namespace
