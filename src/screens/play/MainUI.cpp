/*
 * Runs the counters, hearts, bar and curtain of the play screen from values that its callers pass
 * in. Setting up a level resets all of them, stores the points that flying things aim for, and
 * closes the panels left from the level before. After that, the bar counts stars until the boss
 * appears, when the same slider changes its sprite and range to show the boss's life. The curtain
 * fades in when a level is passed and lifts again with the banner of the next one.
 */
#include "screens/play/MainUI.h"

#include "board/GameController.h"
#include "engine/render/ParticleSystem.h"
#include "framework/ColorUtil.h"
#include "framework/Config.h"
#include "framework/DataManager.h"
#include "framework/TextUtil.h"
#include "screens/Widgets.h"
#include "screens/play/Continue.h"
#include "screens/play/DramaText.h"
#include "screens/play/GameOverView.h"
#include "screens/play/HeartEffect.h"
#include "screens/play/PauseView.h"

namespace {

std::string bannerText(int mapIdx, std::string_view mapName)
{
    if (mapIdx == Config::infiniteMapIdx)
        return getDoc("text32");
    if (mapIdx > Config::infiniteMapIdx)
        return std::string(mapName);
    // Map indexes start at 0, so the banner of map 0 says 1.
    return common::TextUtil::toRichText(getDoc("text33"), {std::to_string(mapIdx + 1), std::string(mapName)});
}

} // namespace

void MainUI::init(int mapIdx, std::string_view mapName, int bossStarCount, int hp, int starVal)
{
    object().show();
    reSize(setting()._uiScreenWidth, setting()._uiScreenHeight);
    barBg->show();
    _endless = mapIdx == Config::infiniteMapIdx;
    fillBar("ui/bar-gold", game().starCount(), bossStarCount);
    hpBar->object().setActive(!_endless);
    starCount->setNumber(starVal);
    coinTxt->setNumber(0);

    // The points are measured after the canvas is resized and the bar shown, because they are
    // stored and not worked out again during the level. The bar's left end is its centre less half
    // of 160, which is 80.
    hpBarStartPos = worldRect(*hpBar->fill()->parent()).center() - Vec2{hpBarWidth / 2, 0};
    starPos = star->worldPosition();
    coinPos = coin->worldPosition() + Vec2{15, 0};

    // All hearts go first, since fillHearts() only touches the first `hp` of them and a level with
    // more hearts may have come before.
    for (HeartEffect* heart : heartList)
        heart->hide();
    fillHearts(hp);
    showBanner(mapIdx, mapName);

    dramaText->object().hide();
    pauseView->hide(false);
    continueView->hide(false);
    gameOverView->hide(false);
    keyBoard->setActive(userData().operation() == UserDataController::OPERATION_BUTTONS);
    levelChoose->hide();
    allPassUI->hide();
}

void MainUI::reSize(float width, float height)
{
    constexpr float TALL_ASPECT = 0.56f; // such phones have a notch
    canvas->setReferenceResolution({width, height});
    // A 1080 by 2340 screen has an aspect of 0.46 and gets the taller bar, while 1080 by 1920, at
    // 0.5625, just misses it.
    barBg->size.y = width / height < TALL_ASPECT ? 22 : 16;
}

// Counters

void MainUI::setCoin(int coinCount, bool isAni)
{
    if (!isAni)
        coinTxt->setNumber(coinCount);
}

void MainUI::playStarEffect(int starAmount, int curStarCount)
{
    constexpr float STEP = 0.1f;
    Object& counter = starCount->object();
    starEffect->play();
    tween::sequence(counter)
        .append(tween::scale(counter, Vec2{1.5f}, STEP))
        .appendCallback([=, this] { onEatStar(starAmount, curStarCount); })
        .append(tween::scale(counter, Vec2{0.8f}, STEP))
        .append(tween::scale(counter, Vec2{1}, STEP));
}

void MainUI::onEatStar(int starAmount, int curBossStar)
{
    if (curBossStar >= 0)
        hpBar->setValue(float(curBossStar));
    starCount->setNumber(starAmount);
}

// Hearts

void MainUI::onHurt(int hp)
{
    fillHearts(hp);
    // With 2 lives left of 5 hearts, those at 2, 3 and 4 are told to burst, and the ones already
    // empty ignore it. A negative `hp` counts as 0, which keeps the index in range.
    for (int i = std::max(hp, 0); i < std::ssize(heartList); ++i)
        heartList[std::size_t(i)]->explode();
}

void MainUI::fillHearts(int hp)
{
    // The list only grows, and its hearts are used again in later levels. An `hp` of zero or less
    // adds and fills none.
    while (std::ssize(heartList) < hp)
        heartList.push_back(&heartRoot->addChild("heart").add<HeartEffect>());
    for (int i = 0; i < hp; ++i)
        heartList[std::size_t(i)]->init();
    layOutHearts();
}

// The bar

void MainUI::fillBar(std::string_view spriteName, int value, int max)
{
    hpBar->fill()->get<Image>()->sprite = sprite(spriteName);
    // The range is set before the value, so that the value is measured against the new maximum.
    hpBar->setMaxValue(float(max));
    hpBar->setValue(float(value));
}

Vec2 MainUI::getHpPos() const
{
    constexpr float INSET = 5;
    // The point lies just inside the moving end of the fill: 155 from the left when full, and 75
    // at half.
    return hpBarStartPos + Vec2{hpBarWidth * hpBar->normalizedValue() - INSET, 0};
}

void MainUI::onAttack(Color /*c*/)
{
    // The running shake ends first, or two of them would move the bar at once.
    hpShakeTweener.kill();
    hpShakeTweener = tween::shake(hpBar->object(), 0.15f, 10, 50, 90);
}

void MainUI::onBossShow(int hp)
{
    fillBar("ui/bar-red", hp, hp);
    // init() hides the bar in the endless mode, so a boss there has to bring it back.
    hpBar->object().show();
}

void MainUI::onBossHurt(int /*minus*/, int result)
{
    hpBar->setValue(float(result));
}

// Between levels

void MainUI::showBanner(int mapIdx, std::string_view mapName)
{
    constexpr float HOLD_TIME = 1, LIFT_TIME = 0.5f;
    transfer->object().show();
    _caption->object().show();
    transferText->setText(bannerText(mapIdx, mapName));
    transfer->color.a = 1;
    _caption->alpha = 0;
    // The caption comes in from 0.2 to 0.4 seconds, then it and the curtain leave together from 1
    // to 1.5. Only the caption's last fade hides the curtain's object, once both are gone.
    ColorUtil::doFade(*_caption, 1, 0.2f).delay(0.2f);
    ColorUtil::doFade(*transfer, 0, LIFT_TIME).delay(HOLD_TIME);
    ColorUtil::doFade(*_caption, 0, LIFT_TIME).delay(HOLD_TIME).onComplete([this] { transfer->object().hide(); });
}

void MainUI::onPass()
{
    transfer->object().show();
    _caption->object().hide();
    transfer->color.a = 0;
    // The curtain stops half dark and stays so until showBanner() makes it solid for the next
    // level.
    ColorUtil::doFade(*transfer, 0.5f, 0.4f);
}

void MainUI::clearAway()
{
    barBg->hide();
    keyBoard->hide();
}

void MainUI::onClickPause()
{
    // A tap while the panel is already open must not pause the game a second time.
    if (!game().canPause() || pauseView->isOpen())
        return;
    game().pause();
    pauseView->show();
}
