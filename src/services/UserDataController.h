#pragma once

#include "framework/GlobalController.h"
#include "services/PreferenceKeys.h"
#include "services/SaveFile.h"

struct RewardData;

/// Hears of every change of the coin total. A destroyed listener leaves by itself.
class IOnGetCoinHandler : public virtual Tracked {
public:
    virtual void onGetCoin(int differ, int final) = 0;
};

/// Everything that the game remembers between runs: progress in the save file, settings and the day's counters in
/// the preferences. Every change is written at once.
class UserDataController : public Component, public PreferenceKeys {
public:
    static constexpr int STARTING_ROLE_UID = 1;
    // The control modes
    static constexpr int OPERATION_SWIPE = 0; ///< And the arrow keys.
    static constexpr int OPERATION_BUTTONS = 1;

    /// Loads or creates the record, picks the language and starts a new day if there is one.
    void init();
    /// Starts a new record, and erases the preferences.
    void createData();

    // Coins

    int coin() const { return _dataOnDisk.coin; }
    /// Tells no listener: see onGetCoin.
    void setCoin(int value) { change(_dataOnDisk.coin, value); }
    bool coinEnough(int coinToUse) const { return coin() >= coinToUse; }
    /// Pays, or spends if negative, and returns the new total. Ask coinEnough before spending.
    int onGetCoin(int num);
    void addEventListener(IOnGetCoinHandler* item);
    void removeEventListener(IOnGetCoinHandler* item);

    // Progress

    int best() const { return _dataOnDisk.best; }
    void setBest(int value) { change(_dataOnDisk.best, value); }
    int infiniteBest() const { return _dataOnDisk.infiniteBest; }
    void setInfiniteBest(int value) { change(_dataOnDisk.infiniteBest, value); }
    /// Both are true for a new best.
    bool onScore(int newScore);
    bool onInfiniteScore(int newScore);
    int passedIdx() const { return _dataOnDisk.passedIdx; }
    void setPassedIdx(int value) { change(_dataOnDisk.passedIdx, value); }
    /// Grants the level's roles. A story level also opens the next chapter.
    void onPass(int idx);
    bool endlessOpen() const { return passedIdx() >= setting().endlessOpenIdx; }

    // Roles and bonuses

    bool hadRoleUnlocked(int uid) const;
    /// False when the role is owned already. With `remindLater` the hub reveals it.
    bool onGetRole(int uID, bool remindLater);
    /// The first role that waits to be revealed, or -1. The others are dropped.
    int onremind();
    int roleIdx() const { return _roleIdx; }
    void setRoleIdx(int value);
    int getBonusLevel(int idx) const;
    /// Buys the next level, if there is one and the coins are enough.
    bool onBonusUpgrade(int id);

    // Rewards. A day is stored as its DateTime::dayNumber, so the same day of another month is another day, and one
    // never reached as DateTime::NEVER. A day of the month stored by an older version reads as a day long past.

    bool shouldGiveContinusReward() const { return _shouldGiveContinusReward; }
    /// The days claimed so far.
    int continueslogin() const { return int(_dataOnDisk.sevenDayRewards.size()); }
    /// `day`, from 0, is the next to be claimed.
    bool hasContinusReward(int day) const;
    bool hasGetContinusReward(int day) const { return day < continueslogin(); }
    const RewardData* onCheckContinusReward(int day) const;
    /// Claims today's reward, or gives null. A role is granted here; coins are the caller's to pay.
    const RewardData* onGetSevenDaysReward();
    void onGetDailyReward() { change(_dataOnDisk.lastDailyDay, now().dayNumber()); }
    int getLastDateDay() const { return _dataOnDisk.lastDateDay; }
    int getLastDailyDay() const { return _dataOnDisk.lastDailyDay; }

    // Preferences

    /// Always one of Config's five codes.
    int language() const { return _language; }
    /// Also loads that language's texts.
    void setLanguage(int code);
    /// Always one of the two control modes.
    int operation() const { return _operation; }
    void setOperation(int mode);
    /// The intro has not been completed.
    bool first() const { return _first; }
    void setFirst(bool value);
    /// Videos watched today to skip to a boss.
    int videoTime() const { return _videoTime; }
    void setVideoTime(int value);
    /// Videos watched today in the coin shop.
    int dailyVideoTime() const { return _dailyVideoTime; }
    void setDailyVideoTime(int value);
    /// The key of the hub's next guide, which now counts as shown; empty when none is due.
    std::string_view getCurGuide();

    // The file

    void refreshDataOnLocal();
    void refreshDataOnLocalAndIcloud();
    bool shouldAskCover() const { return false; }
    static void onUploadComplete(std::string_view isSuccess);
    /// For trying things out: opens every chapter, and forgets the witch and the last free-coin video.
    void clearData();

private:
    void change(int& field, int value);
    void repairRecord();
    void startDay();

    std::vector<Handle<IOnGetCoinHandler>> _coinListeners;
    DataOnDisk _dataOnDisk;
    std::optional<SaveFile> _file;
    std::vector<int> _remindUID;
    int _language = 0;
    int _operation = OPERATION_SWIPE;
    int _roleIdx = 0;
    int _videoTime = 0;
    int _dailyVideoTime = 0;
    bool _first = true;
    bool _shouldGiveContinusReward = false;
    bool _icloudAvailable = false; ///< No cloud store is connected.
    bool _allowedToOverride = false;
};
