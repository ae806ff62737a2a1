/*
 * Shows the result of a game and handles what the player does next. Showing the panel stores the
 * result, fills the texts, picks the buttons that apply and subscribes to coin changes and timer
 * events; hiding it undoes the subscriptions. While it is open, the timer event drives the
 * blinking offer and redraws the texts when the language changes. The video offer and the daily
 * gift both pay through one method, which credits the coins and then plays the reward view. A
 * pending flag ties each video to at most one payment.
 */
#include "screens/play/GameOverView.h"

#include "board/GameController.h"
#include "board/MapGenerator.h"
#include "engine/render/ParticleSystem.h"
#include "framework/AppLoaderModule.h"
#include "framework/Config.h"
#include "framework/DataManager.h"
#include "hero/RoleSetting.h"
#include "screens/Widgets.h"
#include "screens/dialogs/CoinBoughtView.h"
#include "screens/dialogs/DoubleRewardView.h"
#include "screens/dialogs/PopUpBox.h"
#include "screens/dialogs/ProBoxModule.h"
#include "screens/menus/SettingView.h"
#include "screens/play/MainUI.h"
#include "services/AdManagerTolvar.h"
#include "services/AudioController.h"
#include "services/ShareManager.h"
#include "services/Social.h"

namespace {

constexpr float COIN_GAP = 14;
constexpr float STAR_GAP = 24;
constexpr float PLAY_FROM_QUIT = 58;

// Story maps are those with an index below the endless one.
bool isStory()
{
    return game().map->currentMapIdx < Config::infiniteMapIdx;
}

// The order matters: story maps are settled first, so the last line sees only the later indexes
// that isInfinit() turns down.
std::string_view modeKey()
{
    constexpr int HALLOWEEN = 11;
    if (isStory())
        return "text38";
    if (game().isInfinit())
        return "text39";
    return game().map->currentMapIdx == HALLOWEEN ? "text56" : "text71";
}

bool isDailyRewardDue()
{
    // The gift is due as soon as the day number differs from the stored one, however many days
    // were missed.
    return userData().getLastDailyDay() != now().dayNumber();
}

} // namespace

void GameOverView::show(int score, int best, int coin, bool isNewRecord, bool isPass)
{
    _coinVal = coin;
    _best = best;
    _isPass = isPass;
    game().ui->clearAway();
    // Timer events are asked for in the callback of open(), so the blink and the language check
    // don't run before it is called.
    open([this] { common::TimerManager::instance().addEventListeners(this); });
    showTexts();
    scoreTxt->setNumber(score);
    // The number goes in first, because the icon takes its place from the text beside it.
    placeBeside(*_scoreIcon, *scoreTxt, STAR_GAP);
    showCoins(coin);
    coin1->play(ENDLESS);
    showRecord(isNewRecord);
    // Called by hand to fill in the current total; later changes arrive through the listener added
    // next.
    onGetCoin(0, userData().coin());
    userData().addEventListener(this);

    doubleRewardView->object().hide();
    doubleReward->setActive(coin > 0); // a game without coins leaves nothing to double
    dailyReward->setActive(isDailyRewardDue());
    rankBtn->hide();
    // After a story game the play button itself leads to the hub.
    quitBtn->setActive(!isStory());
    // With the quit button at -44, the play button goes to -44 + 58 = 14.
    _playBtn->object().position.x = isStory() ? 0 : quitBtn->position.x + PLAY_FROM_QUIT;
    _playBtn->icon->sprite = sprite(isStory() ? "ui/icon-play" : "ui/icon-restart");

    audio().stopBg(0.5f);
    audio().play(isPass ? winAudio : lostAudio);
    // The offer returns after each game until shareAndGetRole() sets the flag, and it waits until
    // passedIdx() has reached 1.
    if (prefs().getInt(UserDataController::CACHE_SHARE) == 0 && userData().passedIdx() >= 1)
        showShare();
}

void GameOverView::hide(bool isTween)
{
    // MainUI::init() calls this at the start of every level, even if the panel was never shown, so
    // nothing here may count on an earlier show().
    common::TimerManager::instance().removeEventListeners(this);
    userData().removeEventListener(this);
    coin1->stop();
    showRecord(false);
    close(isTween);
}

void GameOverView::showTexts()
{
    // Remembered here so that onUpdate() rewrites the texts once for a change, and not on every
    // call.
    _language = userData().language();
    // The title follows the settings too, here and in the panels of the next games of this scene.
    GameLanguageTexture& titles = game().curLanTexture;
    titles = GameLanguageTexture::of(GameLanguageTexture::suffixOf(_language));
    showTitle(*titleImg, _isPass ? titles.GameCompleteTitle : titles.GameOverTitle);
    modeText->setText(getDoc(modeKey()));
    // A best of zero or less leaves the line empty.
    bestTxt->setText(_best > 0 ? getDoc("text14") + std::to_string(_best) : "");
    doubleRewardText->setText(getDoc("text12"));
    dailyRewardText->setText(getDoc("text13"));
    _recordText->setText(getDoc("newRecord"));
    _playBtn->caption->setText(getDoc(isStory() ? "backToHub" : "playAgain"));
}

void GameOverView::showCoins(int coins)
{
    coinTxt->setNumber(coins);
    placeBeside(coin1->object(), *coinTxt, COIN_GAP);
}

void GameOverView::showRecord(bool isNewRecord)
{
    constexpr float FANFARE_DELAY = 1.2f; // after the tune of the result
    _recordText->object().parent()->setActive(isNewRecord);
    for (ParticleSystem* effect : recordEffects) {
        effect->object().setActive(isNewRecord);
        if (isNewRecord)
            effect->play();
    }
    if (isNewRecord)
        after(FANFARE_DELAY, [] { audio().play("ui/record"); });
}

void GameOverView::onUpdate()
{
    _blink.step();
    if (_language != userData().language())
        showTexts();
}

void GameOverView::onGetCoin(int /*differ*/, int amount)
{
    totalText->setNumber(amount);
}

void GameOverView::grant(int coins)
{
    // The coins are credited before the view plays, so the payment doesn't wait for the animation.
    userData().onGetCoin(coins);
    doubleRewardView->object().show();
    doubleRewardView->init(coins);
}

// Double coins

void GameOverView::onClickVideo()
{
    // The exchange must stand last: the flag may only be set when the other tests pass, or a
    // refused tap would block the offer. Once set, it turns further taps away until one of the
    // callbacks clears it.
    if (!touchEnable || !doubleReward->isActive() || std::exchange(_videoPending, true))
        return;
    AdManagerTolvar::instance().playAD(
        onVideoStart, onVideoRemove, [this] { onVideoFail(); }, [this] { onVideoEnd(); },
        [this] { _videoPending = false; });
}

void GameOverView::onVideoStart()
{
    audio().onPlayAd();
}

void GameOverView::onVideoRemove()
{
    audio().onPlayAdComplete();
}

void GameOverView::onVideoFail()
{
    _videoPending = false;
    toastNoVideo();
}

void GameOverView::onVideoEnd()
{
    // The flag is used up here, so a repeated call pays nothing, nor does one that comes after
    // another callback has cleared it.
    if (!std::exchange(_videoPending, false))
        return;
    doubleReward->hide();
    // The game's own coins were granted before show(), so one more share doubles them: with 30
    // coins, 30 are added and the card shows 60.
    grant(_coinVal);
    showCoins(2 * _coinVal);
}

// The daily gift

void GameOverView::onClickDailyReward()
{
    // The button's state dates from show(), so the day is tested again, and a button that is out
    // of date just hides.
    if (isDailyRewardDue())
        onSingleDaily();
    else
        dailyReward->hide();
}

void GameOverView::onSingleDaily()
{
    onDoubleDaily();
    // Stores the day, which is the only difference from onDoubleDaily().
    userData().onGetDailyReward();
}

void GameOverView::onDoubleDaily()
{
    dailyReward->hide();
    grant(setting().dailyReward);
}

// A role for sharing

void GameOverView::showShare()
{
    PopUpBox::instance().show({.content = getDoc("text66"), .okTxt = getDoc("text67"), .okHandler = onClickGood});
}

void GameOverView::onClickGood()
{
    ShareManager::instance().share(shareAndGetRole, false);
}

void GameOverView::shareAndGetRole()
{
    if (const RoleData* role = global().roleSetting->getShareRole())
        userData().onGetRole(role->uID, true);
    // Set even when there is no role to give, so the offer ends either way.
    prefs().setInt(UserDataController::CACHE_SHARE, 1);
}

// The other buttons

void GameOverView::clickPlay()
{
    game().restart();
}

void GameOverView::clickQuit()
{
    AppLoaderModule::instance().loadScene("secondScene");
}

void GameOverView::clickSetting()
{
    settingView->show();
}

void GameOverView::onClickCoin()
{
    coinBoughtView->show();
}

void GameOverView::onClickRanking()
{
    Social::instance().showLeaderboardUI();
}
