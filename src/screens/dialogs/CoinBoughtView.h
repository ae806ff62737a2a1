#pragma once

#include "services/UserDataController.h"

class CoinPopupBox;
class DoubleRewardView;

/// Where a screen sends a player who is short of coins. Its own object is a small panel with a few videos a day,
/// which stays hidden unless a scene shows it.
class CoinBoughtView : public Component, public IOnGetCoinHandler {
public:
    CoinPopupBox* box = nullptr;
    DoubleRewardView* rewardView = nullptr;
    Text* coinText = nullptr;
    Text* freeTimeText = nullptr;

    /// Opens the free-coin popup.
    void show();

    void onClickVideo();
    void onClickClose();
    void onGetCoin(int differ, int final) override;

    void awake() override;
    void onEnable() override;

private:
    void videoComplete();
    void showVideosWatched();
};

/// The panel, its popup and their celebration, in front of what the canvas holds so far. The scene needs a toast too.
CoinBoughtView& addCoinBoughtView(Object& canvas);
