/*
 * Runs a daily ladder of video rewards in a dialog that stays open between videos. Opening it
 * loads the stored rung and the second of the last video, and checkTime() then picks the watch
 * button or a countdown. A finished video grants the rung's coins, stores the next rung and goes
 * through checkTime() again. The routine and the click handler share countTime, where zero or less
 * means ready.
 */
#include "screens/dialogs/CoinPopupBox.h"

#include "framework/DataManager.h"
#include "framework/NumberUtil.h"
#include "screens/Widgets.h"
#include "screens/dialogs/DoubleRewardView.h"
#include "screens/dialogs/ProBoxModule.h"
#include "services/AdManagerTolvar.h"
#include "services/AudioController.h"
#include "services/UserDataController.h"

namespace {

constexpr int SECONDS_A_DAY = 24 * 60 * 60;
constexpr auto RUNG_KEY = UserDataController::TODAY_COIN_WATCH_ANDROID;
constexpr auto SECOND_KEY = UserDataController::LAST_WATCH_SEC_ANDOIRD;
constexpr auto DAY_KEY = UserDataController::LAST_WATCH_DAY_ANDOIRD;

std::string clockText(int secondsLeft)
{
    return common::NumberUtil::numberToTime(float(std::max(secondsLeft, 0)), 3);
}

} // namespace

void CoinPopupBox::coinShow()
{
    show({.content = getDoc("text61"), .okHandler = [this] { clickVideo(); }, .hideAfterChoose = false});
}

void CoinPopupBox::startShow()
{
    // Must come before the two reads, which would otherwise load an earlier day's rung and second.
    beginNewDay();
    last = prefs().getInt(SECOND_KEY);
    time = prefs().getInt(RUNG_KEY);
    _watchText->setText(getDoc("watchVideo"));
    checkTime();
    PopUpBox::startShow();
}

void CoinPopupBox::onShowComplete()
{
    timeRoutine.stop(); // first, since a queued opening starts a countdown of its own
    PopUpBox::onShowComplete();
}

bool CoinPopupBox::beginNewDay()
{
    if (now().dayNumber() == prefs().getInt(DAY_KEY, DateTime::NEVER))
        return false;
    time = last = 0;
    prefs().setInt(DAY_KEY, now().dayNumber());
    prefs().setInt(RUNG_KEY, 0);
    prefs().setInt(SECOND_KEY, 0);
    return true;
}

bool CoinPopupBox::hasRungsLeft() const
{
    return time >= 0 && time < std::ssize(setting().DailyAndroidCoin);
}

// With a gap of 300 and the last video at second 36000, the result at second 36100 is 200; once
// the gap has passed it is zero or negative. With no rung left it runs to midnight: 3600 at 23:00.
int CoinPopupBox::secondsToWait() const
{
    if (!hasRungsLeft())
        return SECONDS_A_DAY - now().secondOfDay();
    return time == 0 ? 0 : setting().androidCoinGap[std::size_t(time)] + last - now().secondOfDay();
}

void CoinPopupBox::showReady(bool ready)
{
    okBtn->setActive(ready);
    _waiting->setActive(!ready);
}

void CoinPopupBox::checkTime()
{
    countTime = secondsToWait();
    // A used-up ladder shows its first amount, the one that comes after midnight, so the list must
    // not be empty.
    coinText->setNumber(setting().DailyAndroidCoin[hasRungsLeft() ? std::size_t(time) : 0]);
    countDown->setText(clockText(countTime));
    showReady(countTime <= 0);
    // A running routine picks up the new countTime by itself; a second one would count it down
    // twice as fast.
    if (countTime > 0 && !timeRoutine.isRunning())
        timeRoutine = startRoutine(startCount());
}

// From 2 the label shows 2, 1 and 0, a second apart, and countTime reaches -1. Then either a new
// day has freed the first rung, or the wait is worked out again and the loop goes on if some is
// left.
Routine CoinPopupBox::startCount()
{
    while (countTime >= 0) {
        co_await seconds(1);
        countDown->setText(clockText(countTime));
        if (--countTime < 0 && !beginNewDay())
            countTime = secondsToWait(); // the clock has the last word
    }
    showReady(true);
}

void CoinPopupBox::clickVideo()
{
    if (countTime > 0)
        return;
    AdManagerTolvar::instance().playAD([] { audio().setBgVolume(0, 0); }, [] { audio().resumeBgVolume(0); },
                                       toastNoVideo, [this] { videoComplete(); });
}

void CoinPopupBox::videoComplete()
{
    time = prefs().getInt(RUNG_KEY);
    if (!hasRungsLeft())
        return;
    const int amount = setting().DailyAndroidCoin[std::size_t(time)];
    userData().onGetCoin(amount);
    prefs().setInt(RUNG_KEY, ++time);
    last = now().secondOfDay();
    prefs().setInt(SECOND_KEY, last);
    // Both time and last are new by now, so this starts the wait for the following rung.
    checkTime();
    doubleRewardView->init(amount);
}

// Replaces the base awake(), so okText, cancleText and cancleBtn stay null and the base
// startShow() leaves the caption alone.
void CoinPopupBox::awake()
{
    constexpr Vec2 BUTTON_PLACE{0, -44};
    buildFrame({120, 136});
    proText = &ui::label(*rect, {}, {0, 45}, {88, 26}, ui::heading());

    Object& prize = ui::image(*rect, "ui/well", {0, 1}, {100, 54}).object();
    ui::image(prize, "ui/chest", {-19, 0});
    ui::image(prize, "ui/coin", {27, 11});
    coinText = &ui::label(prize, {}, {27, -5}, {38, 20}, ui::title(16, ui::GOLD));

    auto& watch = ui::textButton(*rect, {}, BUTTON_PLACE, {78, 22}, ui::Hue::Green, "CoinPopupBox.onClickOk",
                                 [this] { onClickOk(); });
    ui::addIcon(watch, "video");
    okBtn = &watch.object();
    _watchText = watch.caption;

    _waiting = &ui::image(*rect, "ui/pill", BUTTON_PLACE, {78, 20}).object();
    ui::image(*_waiting, "ui/icon-clock", {-27, 0});
    countDown = &ui::label(*_waiting, {}, {10, 0}, {50, 16}, ui::number(11).aligned(Align::Left));
}
