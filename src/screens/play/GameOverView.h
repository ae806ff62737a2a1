#pragma once

#include "framework/TimerManager.h"
#include "screens/dialogs/SlidingPanel.h"
#include "screens/play/PanelPieces.h"
#include "services/UserDataController.h"

class CoinBoughtView;
class DoubleRewardView;
class ImageAnimation;
class SettingView;
namespace ui {
class PushButton;
}

/// The result of a game, with its offers: double coins, the daily gift, and a role for sharing.
class GameOverView : public SlidingPanel, public common::ITimerEvent, public IOnGetCoinHandler {
public:
    Image* titleImg = nullptr;
    Text* modeText = nullptr;
    Text* scoreTxt = nullptr;
    Text* bestTxt = nullptr;
    Text* coinTxt = nullptr;   ///< This game's coins.
    Text* totalText = nullptr; ///< The player's.
    Text* doubleRewardText = nullptr;
    Text* dailyRewardText = nullptr;
    ImageAnimation* coin1 = nullptr;
    Object* doubleReward = nullptr;
    Object* dailyReward = nullptr;
    Object* rankBtn = nullptr;
    Object* quitBtn = nullptr;
    std::vector<ParticleSystem*> recordEffects;

    CoinBoughtView* coinBoughtView = nullptr;
    DoubleRewardView* doubleRewardView = nullptr; ///< Beside the panel, so it can also play before the game's end.
    SettingView* settingView = nullptr;
    const AudioClip* winAudio = nullptr;
    const AudioClip* lostAudio = nullptr;

    /// `coin` has been granted already.
    void show(int score, int best, int coin, bool isNewRecord, bool isPass);
    void hide(bool isTween);

    void onClickVideo();
    void onClickDailyReward();
    void clickPlay();
    void clickQuit();
    void clickSetting();
    void onClickCoin();
    void onClickRanking();

    void onSingleDaily();
    /// The daily gift's coins, without using up the day.
    void onDoubleDaily();
    void onUpdate() override;
    void onGetCoin(int differ, int amount) override;

    void awake() override;

private:
    void showTexts();
    void showCoins(int coins);
    void showRecord(bool isNewRecord);
    void grant(int coins);
    void onVideoEnd();
    void onVideoFail();
    static void onVideoStart();
    static void onVideoRemove();
    static void showShare();
    static void onClickGood();
    static void shareAndGetRole();

    // GameOverLayout.cpp
    void buildCorners();
    void buildScoreCard();
    void buildButtons();

    ColorBlink _blink;
    ui::PushButton* _playBtn = nullptr;
    Object* _scoreIcon = nullptr;
    Text* _recordText = nullptr;
    int _best = 0;
    int _coinVal = 0;
    int _language = 0; ///< Of the texts and the title; the settings can change it while the panel is open.
    bool _isPass = false;
    bool _videoPending = false;
};
