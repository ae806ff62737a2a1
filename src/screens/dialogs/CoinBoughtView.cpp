/*
 * Builds and drives a small panel that grants a fixed number of coins for a rewarded video, up to
 * a daily limit. A click starts the video, and the success callback adds the coins, celebrates
 * them and counts the video. The count lives in userData(), so the panel reads it afresh when it
 * is enabled. show() opens the separate coin popup, not this panel, and both use one celebration
 * view.
 */
#include "screens/dialogs/CoinBoughtView.h"

#include "screens/Widgets.h"
#include "screens/dialogs/CoinPopupBox.h"
#include "screens/dialogs/DoubleRewardView.h"
#include "screens/dialogs/ProBoxModule.h"
#include "services/AdManagerTolvar.h"
#include "services/AudioController.h"

void CoinBoughtView::show()
{
    box->coinShow();
}

void CoinBoughtView::onClickVideo()
{
    // With a limit of 5, a click that finds a count of 5 does nothing.
    if (userData().dailyVideoTime() >= setting().dailyVideoTime)
        return;
    // The coins hang on the last callback alone, so a video that can't be played leads to a toast
    // and grants nothing.
    AdManagerTolvar::instance().playAD([] { audio().onPlayAd(); }, [] { audio().onPlayAdComplete(); }, toastNoVideo,
                                       [this] { videoComplete(); });
}

void CoinBoughtView::videoComplete()
{
    coinText->setNumber(userData().onGetCoin(setting().videoCoin));
    rewardView->init(setting().videoCoin);
    // Stored before showVideosWatched(), which reads the count back from userData().
    userData().setDailyVideoTime(userData().dailyVideoTime() + 1);
    showVideosWatched();
}

void CoinBoughtView::showVideosWatched()
{
    freeTimeText->setText(fmt::format("({}/{})", userData().dailyVideoTime(), setting().dailyVideoTime));
}

void CoinBoughtView::onClickClose()
{
    object().hide();
    userData().removeEventListener(this);
}

void CoinBoughtView::onGetCoin(int /*differ*/, int final)
{
    coinText->setNumber(final);
}

void CoinBoughtView::onEnable()
{
    coinText->setNumber(userData().coin());
    showVideosWatched();
}

void CoinBoughtView::awake()
{
    ui::dim(object());
    Object& panel = ui::panel(object(), {0, 0}, {100, 110}).object();
    coinText = ui::coinPill(panel, {0, 40}).amount;
    ui::image(panel, "ui/coins-large", {0, 14});
    freeTimeText = &ui::label(panel, {}, {0, -10}, {60, 12}, ui::heading());
    ui::addIcon(ui::textButton(panel, fmt::format("+ {}", setting().videoCoin), {0, -32}, ui::LARGE_BUTTON,
                               ui::Hue::Green, "CoinBoughtView.onClickVideo", [this] { onClickVideo(); }),
                "video");
    ui::iconButton(panel, "close", {46, 51}, ui::Hue::Red, "CoinBoughtView.onClickClose", [this] { onClickClose(); });
}

CoinBoughtView& addCoinBoughtView(Object& canvas)
{
    Object& panel = ui::layer(canvas, "CoinBoughtView");
    panel.hide();
    auto& view = panel.add<CoinBoughtView>();
    view.box = &ui::layer(canvas, "CoinPopupBox").add<CoinPopupBox>();
    view.rewardView = view.box->doubleRewardView = &addDoubleRewardView(canvas);
    return view;
}
