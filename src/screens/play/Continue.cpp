/*
 * Offers to continue a run, for coins or for a video, while a clock runs down. show() draws the
 * offer and starts the countdown. From there revive() hands the run back to game() and
 * onClickClose() ends it; both go through hide(), which removes the listeners and stops the
 * routine. _onOffer is true between show() and hide(), so that a late callback or a second click
 * cannot settle the same offer twice.
 */
#include "screens/play/Continue.h"

#include "board/GameController.h"
#include "framework/DataManager.h"
#include "screens/Widgets.h"
#include "screens/dialogs/CoinBoughtView.h"
#include "screens/dialogs/ProBoxModule.h"
#include "services/AdManagerTolvar.h"
#include "services/AudioController.h"

namespace {

constexpr float COIN_GAP = 13;
constexpr float COUNT_UP_TIME = 1.5f;
constexpr float STOPPED_CLOCK_ALPHA = 0.3f;

} // namespace

void Continue::show(int cost, int amount, int star)
{
    _onOffer = true;
    _cost = cost;
    costTxt->setNumber(cost);
    placeBeside(*CoinCost, *costTxt, COIN_GAP);
    // Called by hand so that the purse shows its balance before any coin event arrives.
    onGetCoin(0, userData().coin());
    userData().addEventListener(this);
    coin1->play(ENDLESS);
    coin2->play(ENDLESS);
    showTitle(*title, game().curLanTexture.continueSpr);
    _coinCaption->setText(getDoc("revive"));
    _videoCaption->setText(getDoc("reviveFree"));

    _blink.lastTime = 0;
    open([this] { common::TimerManager::instance().addEventListeners(this); });
    showRunProgress(*process, 0, amount);
    countUpTo(star);
    // A countdown from an earlier offer must not tick beside the new one and close it.
    _curRoutine.stop();
    _curRoutine = startRoutine(runCountDown());
}

void Continue::hide(bool isTween)
{
    _onOffer = false;
    userData().removeEventListener(this);
    common::TimerManager::instance().removeEventListeners(this);
    _curRoutine.stop();
    coin1->stop();
    coin2->stop();
    close(isTween);
}

void Continue::countUpTo(int star)
{
    // The number is not read back from the bar, which stops at its ceiling.
    const auto showValue = [this](float value) {
        process->setValue(value);
        processText->setNumber(int(value));
    };
    // Clears the number of the last offer before the tween takes its first step.
    showValue(0);
    tween::value(
        object(), [] { return 0.0f; }, showValue, float(star), COUNT_UP_TIME);
}

Routine Continue::runCountDown()
{
    _clock->alpha = 1;
    // Zero is shown for a second too: a cointinueTime of 5 makes six ticks and closes after about
    // six seconds.
    for (int countDownTime = setting().cointinueTime; countDownTime >= 0; --countDownTime) {
        countDown->setNumber(countDownTime);
        countDown->object().scale = Vec2{1.25f};
        tween::scale(countDown->object(), {1, 1}, 0.25f).ease(Ease::OutQuad);
        audio().play("ui/tick");
        co_await seconds(1);
    }
    // Stops this very routine by way of hide(), so nothing may follow it here.
    onClickClose();
}

// The clock starts again only with a new show(): once the player has turned to the shop or a
// video, the offer waits for a click.
void Continue::stopCountDown()
{
    _curRoutine.stop();
    _clock->alpha = STOPPED_CLOCK_ALPHA;
}

void Continue::onClickCoin()
{
    if (!touchEnable)
        return;
    if (userData().coinEnough(_cost)) {
        userData().onGetCoin(-_cost);
        audio().play("ui/purchase");
        revive(false);
    } else {
        // Time running out would otherwise end the run behind the shop.
        stopCountDown();
        coinBoughtView->show();
    }
}

void Continue::onClickVideo()
{
    if (!touchEnable)
        return;
    stopCountDown();
    AdManagerTolvar::instance().isAdReady([this] { revive(true); }, toastNoVideo);
}

void Continue::revive(bool byVideo)
{
    // The video's answer may come after the panel has closed, and must not revive a run that is
    // over.
    if (!_onOffer)
        return;
    // Hidden first, so that a new show() set off by onContinue() would not be torn down again.
    hide(true);
    game().onContinue(byVideo);
}

void Continue::onClickClose()
{
    if (!_onOffer)
        return;
    hide(true);
    game().onGameOver(false);
}

void Continue::onVideoStart()
{
    audio().setBgVolume(0, 0);
}

void Continue::onGetCoin(int /*differ*/, int final)
{
    coinTxt->setNumber(final);
    placeBeside(*TotalCoin, *coinTxt, COIN_GAP);
}

void Continue::buildPanel()
{
    Object& panel = ui::panel(*content, {0, 16}, {116, 88}).object();
    Object& clock = ui::box(panel, "clock", {0, 21}, {0, 0});
    // The group lets stopCountDown() fade the icon and the number together.
    _clock = &clock.add<CanvasGroup>();
    ui::image(clock, "ui/icon-clock", {-13, 0}, {20, 20});
    countDown = &ui::label(clock, {}, {11, 0}, {26, 36}, ui::title(26, ui::RED));

    Object& well = ui::image(panel, "ui/well", {0, -16}, {104, 38}).object();
    process = &addRunProgress(well, {0, 7});
    ui::image(well, "ui/star", {-13, -9});
    processText = &ui::label(well, {}, {15, -9}, {40, 14}, ui::number(11, ui::INK).aligned(Align::Left));
    // On the left: the free-coin popup closes on the right, and a second tap there must not end the game.
    ui::iconButton(panel, "close", {-54, 40}, ui::Hue::Red, "Continue.onClickClose", [this] { onClickClose(); });
}

void Continue::buildButtons()
{
    constexpr Vec2 SIZE{108, 22};
    auto& pay =
        ui::textButton(*content, {}, {0, -46}, SIZE, ui::Hue::Green, "Continue.onClickCoin", [this] { onClickCoin(); });
    _coinCaption = pay.caption;
    // Makes room for the price: the caption now spans -46 to 6, and the pill, 40 wide at 29, spans
    // 9 to 49.
    _coinCaption->object().position.x = -20;
    _coinCaption->object().size.x = 52;
    Object& price = ui::image(pay.face->object(), "ui/pill", {29, 0}, {40, 14}).object();
    costTxt = &ui::label(price, {}, {5.5f, 0}, {23, 14}, ui::number());
    // Sits at 0 until show() places it beside the number, whose width varies with the cost.
    coin2 = &ui::animation(price, "ui/coin-spin", {0, 0}, 10);
    CoinCost = &coin2->object();

    auto& watch = ui::textButton(*content, {}, {0, -75}, SIZE, ui::Hue::White, "Continue.onClickVideo",
                                 [this] { onClickVideo(); });
    _videoCaption = ui::addIcon(watch, "video").caption;
    watch.base->sprite = sprite("ui/button-gold-base");
    _blink.attach(*watch.face);
}

void Continue::awake()
{
    SlidingPanel::awake();
    title = &ui::image(*content, "titles/continue-en", {0, 80});
    buildPanel();
    buildButtons();

    Object& purse = ui::image(*content, "ui/pill", {0, 103}, {52, 14}).object();
    coinTxt = &ui::label(purse, {}, {5.5f, 0}, {34, 14}, ui::number());
    coin1 = &ui::animation(purse, "ui/coin-spin", {0, 0}, 10);
    TotalCoin = &coin1->object();
}
