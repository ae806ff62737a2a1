#pragma once

#include "framework/TimerManager.h"
#include "screens/dialogs/SlidingPanel.h"
#include "screens/play/PanelPieces.h"
#include "services/UserDataController.h"

class CoinBoughtView;
class ImageAnimation;

/// The revive offer: for coins or for a video, against a countdown. It is answered once.
class Continue : public SlidingPanel, public common::ITimerEvent, public IOnGetCoinHandler {
public:
    Image* title = nullptr;
    Text* coinTxt = nullptr; ///< The player's coins.
    Text* costTxt = nullptr;
    Object* TotalCoin = nullptr; ///< The coins beside those two,
    Object* CoinCost = nullptr;
    ImageAnimation* coin1 = nullptr; ///< and their spin.
    ImageAnimation* coin2 = nullptr;
    Slider* process = nullptr;
    Text* processText = nullptr;
    Text* countDown = nullptr;
    CoinBoughtView* coinBoughtView = nullptr;

    /// `star` is the score, and `amount` its ceiling.
    void show(int cost, int amount, int star);
    void hide(bool isTween);

    void onClickCoin();
    void onClickVideo();
    void onClickClose();
    void onVideoSkip() { onClickClose(); }
    void onVideoStart();
    void onUpdate() override { _blink.step(); }
    void onGetCoin(int differ, int final) override;

    void awake() override;

private:
    void revive(bool byVideo);
    void countUpTo(int star);
    Routine runCountDown();
    void stopCountDown();
    void buildPanel();
    void buildButtons();

    ColorBlink _blink;
    RoutineHandle _curRoutine;
    Text* _coinCaption = nullptr;
    Text* _videoCaption = nullptr;
    CanvasGroup* _clock = nullptr;
    int _cost = 0;
    bool _onOffer = false; ///< Shown, and not answered yet.
};
