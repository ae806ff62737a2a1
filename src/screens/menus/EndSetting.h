#pragma once

#include "framework/TimerManager.h"

class DoubleRewardView;

/// The credits, over the last picture of the ending. They pay the completion coins, once, some time after they show.
class EndSetting : public Component, public common::ITimerEvent {
public:
    Vec2 speed{34, 0};

    Object* role1 = nullptr; ///< A star, and Luma, who takes it for a lamp.
    Object* role2 = nullptr;
    Object* closeBtn = nullptr;
    DoubleRewardView* rewardView = nullptr;
    Text* artist = nullptr;
    Text* programmer = nullptr;
    Text* thank = nullptr;

    void onClickClose();

    void start() override;
    void onUpdate() override;

private:
    void build();
    void coin();
};
