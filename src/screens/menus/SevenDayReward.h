#pragma once

#include "framework/Engine.h"

class DoubleRewardView;

/// One of the six days that pay coins.
class RewardUnit : public Component {
public:
    Text* titleText = nullptr;
    Text* coinText = nullptr;
    Image* bgRender = nullptr;
    Image* pile = nullptr;
    Object* mask = nullptr; ///< Over a day that has been claimed.

    void awake() override;
};

/// The login reward: six days of coins, then a role. It is hidden until init().
class SevenDayReward : public Component {
public:
    std::function<void(int roleIdx)> onGetRole;
    Action onEnd; ///< Runs once for each opening.

    std::vector<RewardUnit*> rewardUnits;
    Object* unitRoot = nullptr;
    Object* content = nullptr;
    Image* roleIcon = nullptr;
    Object* desRole = nullptr; ///< Where the role flies to.
    Image* title = nullptr;
    Object* arrow = nullptr;
    Object* getArrow = nullptr;
    Text* getText = nullptr;
    DoubleRewardView* doubleRewardView = nullptr;

    void init();
    /// Claims the day's reward; after that it closes the panel.
    void onClickGet();
    void onClickClose();

    void awake() override;

private:
    void buildDays();
    void markDays(bool highlightNext);
    void payCoins(int coins);
    void giveRole(int uid);

    Image* _roleCard = nullptr;
    Text* _roleText = nullptr;
    std::optional<int> _wonRoleIdx;
    Tween _flight;
    Tween arrowTweener;
    bool _hasGotton = false;
};
