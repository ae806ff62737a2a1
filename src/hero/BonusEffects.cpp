/*
 * Applies each kind to the hero, the bullets or the coins, and undoes it when its time is up.
 * Items come in through onEat and granted shields through strong; both reach apply, which ignores,
 * renews or starts the effect. For a lasting effect startEffect leaves a cancel handler in the
 * record, and its presence decides whether the record joins the effects or is freed at once.
 * effectiveCount ages that list, and onBuffEnd is the one way off it, where the handler runs.
 */
#include "board/GameController.h"
#include "effects/EdgeShiny.h"
#include "engine/core/ObjectPool.h"
#include "engine/render/ParticleSystem.h"
#include "hero/BonusController.h"
#include "hero/BulletGenerator.h"
#include "hero/Prince.h"
#include "hero/RoleSetting.h"
#include "screens/play/MainUI.h"
#include "services/AudioController.h"

#include <algorithm>

namespace {

constexpr int REVIVE_SHIELD_TIME = 4;
// Longer than the longest spark, 0.7 s, so the burst isn't returned to the pool while it shows.
constexpr float EAT_EFFECT_TIME = 1;
constexpr float BLINK_TIME = 0.1f;
constexpr int AVATAR_BLINK_LEGS = 5;
constexpr Vec2 EDGE_INTENSITY{0.036f, 0.2f};
constexpr float EDGE_PULSE_TIME = 0.3f;
constexpr float COIN_FLIGHT_TIME = 0.5f;
constexpr float COIN_GAP = 0.05f;

/// By kind.
constexpr std::string_view START_SOUNDS[] = {"pickups/shield",    "pickups/to-coins", "pickups/heart",
                                             "pickups/coin-rain", "pickups/freeze",   "pickups/speed-up",
                                             "pickups/to-bones"};

bool changesBullets(BonusType type)
{
    return type == BonusType::CoinTransfer || type == BonusType::BulletSpeedUp || type == BonusType::BulletPowerUp;
}

Object& eatEffect(Object& parent)
{
    return addParticles(parent, {.sprites = frames("play/spark"),
                                 .burst = 14,
                                 .lifetime = {0.4f, 0.7f},
                                 .speed = {60, 130},
                                 .drag = 0.9f,
                                 .size = {9, 16},
                                 .endSize = 0.3f,
                                 .spin = {-180, 180}})
        .object();
}

void showEatEffect(const BonusRunningData& item)
{
    Object& burst = *global().getCurPool().spawn(eatEffect, *game().itemRoot);
    burst.position = cellPosition(item.loc);
    auto& sparks = *burst.get<ParticleSystem>();
    sparks.color = item.data->eatColor;
    sparks.play();
    game().delayCall(EAT_EFFECT_TIME, [&burst] { global().getCurPool().despawn(burst); });
}

Object& statusPrefab(Object& parent)
{
    auto& icon = parent.addChild("status").add<SpriteAnimation>();
    icon.spr().sortingLayer = SortingLayer::Effect2;
    return icon.object();
}

SpriteAnimation* showStatus(const BonusData& kind, Object& wearer)
{
    auto* icon = global().getCurPool().spawn(statusPrefab, wearer)->get<SpriteAnimation>();
    icon->object().position = Prince::FEET + kind.statusOffset;
    icon->play(kind.effectSprs, ENDLESS);
    return icon;
}

void removeStatus(SpriteAnimation* icon)
{
    // Many kinds have no icon, and the avatar has one only if the hero was mirrored when the
    // shield began.
    if (!icon)
        return;
    icon->stop();
    global().getCurPool().despawn(icon->object());
}

Tween blinkStatus(SpriteAnimation* icon, int legs)
{
    return icon ? tween::alpha(icon->spr(), 0, BLINK_TIME).loops(legs, Loop::Yoyo) : Tween{};
}

void stopBlinking(BonusRunningData& effect)
{
    // Clearing the flag lets the warning come again after a renewal. The alpha is restored because
    // a blink may be cut off while the icon is faded, and the icon goes on being worn or returns
    // to the pool.
    effect.isWarning = false;
    effect.statusTweener.kill();
    effect.shadowStatusTweener.kill();
    for (SpriteAnimation* icon : {effect.statusAni, effect.shadowStatusAni})
        if (icon)
            icon->spr().color.a = 1;
}

} // namespace

BonusRunningData* BonusController::runningEffect(BonusType type) const
{
    // The first match is enough: apply renews a running kind instead of adding it twice.
    const auto found = std::ranges::find(effects, type, [](const auto* effect) { return effect->data->_type; });
    return found == effects.end() ? nullptr : *found;
}

void BonusController::strong(int strongVal)
{
    // This record has no tf, so the shield comes without the item's own sound and sparks.
    BonusRunningData& shield = getRunningData();
    shield.data = global().bonusSetting->getBonusData(BonusType::Mask);
    apply(shield, float(strongVal));
}

void BonusController::recover()
{
    // Must come before the new shield, which would otherwise be ended with the rest.
    endAllEffects();
    strong(REVIVE_SHIELD_TIME);
}

void BonusController::apply(BonusRunningData& b, float value)
{
    const BonusType type = b.data->_type;
    // A flying hero can't be frozen, and the item goes without a sound.
    if (type == BonusType::Frozen && hero().roleData->flying)
        return recycle(b);
    audio().play(b.data->isBenefit ? "pickups/buff" : "pickups/debuff");
    // After onBossShow these kinds still play the general sound, but nothing else happens.
    if (_deleteCoinTransfer && changesBullets(type))
        return recycle(b);
    if (b.tf) {
        // The kind's number is the index, so the table must keep the order of the enum.
        audio().play(START_SOUNDS[int(type)]);
        showEatEffect(b);
    }

    // On a renewal the running record carries on with the new time. The new one gets no handler
    // and is freed below, as is that of an instant kind such as Heart.
    if (BonusRunningData* running = runningEffect(type))
        renewEffect(*running, value);
    else
        startEffect(b, value);
    if (b.cancelBuffHandler)
        effects.push_back(&b);
    else
        recycle(b);
}

void BonusController::startEffect(BonusRunningData& b, float value)
{
    BulletGenerator& bullets = *game().bullet;
    // Only kinds that set a handler below are timed. For Box the value is a number of coins, not
    // seconds.
    b.effectTime = value;
    switch (b.data->_type) {
    case BonusType::Mask:
        hero().becameUnbreakable();
        b.statusAni = showStatus(*b.data, *hero().tf);
        if (hero().isMirrored())
            b.shadowStatusAni = showStatus(*b.data, *hero().shadowTf);
        b.cancelBuffHandler = [] { hero().cancelUnbreakable(); };
        break;
    case BonusType::CoinTransfer:
        // Coins and bones exclude each other. The old transfer is cancelled before the new one
        // begins, so its handler can't undo the new one.
        endEffect(BonusType::BulletPowerUp);
        bullets.transferCoin(value);
        b.cancelBuffHandler = [&bullets] { bullets.cancelTransferCoin(); };
        break;
    case BonusType::Heart: hero().lifeAdd(); break;
    // The count and position are passed by value, so the routine can go on after this record has
    // been freed.
    case BonusType::Box: startRoutine(showCoinAni(int(value), game().itemRoot->toWorld(cellPosition(b.loc)))); break;
    case BonusType::Frozen:
        hero().frozen();
        b.statusAni = showStatus(*b.data, *hero().tf);
        b.cancelBuffHandler = [] { hero().unFrozen(); };
        break;
    case BonusType::BulletSpeedUp:
        bullets.speedUp();
        b.cancelBuffHandler = [&bullets] { bullets.cancelSpeedUp(); };
        break;
    case BonusType::BulletPowerUp:
        endEffect(BonusType::CoinTransfer);
        bullets.transferBone();
        startEdgePulse();
        b.cancelBuffHandler = [this, &bullets] {
            bullets.cancelTransferBone();
            stopEdgePulse();
        };
        break;
    case BonusType::Null: break;
    }
}

void BonusController::renewEffect(BonusRunningData& running, float value)
{
    stopBlinking(running);
    // The time is replaced, not added: with 3 s left, a new 5 s gives 5, not 8.
    running.effectTime = value;
    // The bullets are given a time of their own for coins, so they must be told of the new one as
    // well.
    if (running.data->_type == BonusType::CoinTransfer)
        game().bullet->transferCoin(value);
}

void BonusController::effectiveCount()
{
    // Goes backwards, since onBuffEnd erases the effect from the list.
    for (std::size_t i = effects.size(); i-- > 0;) {
        BonusRunningData& effect = *effects[i];
        const float warning = effect.data->statusWarning;
        effect.effectTime -= deltaTime();
        if (effect.effectTime <= TIME_EPSILON) {
            // The record is free after this call, so the warning is left to the other branch.
            onBuffEnd(effect);
        } else if (effect.effectTime < warning && !std::exchange(effect.isWarning, true)) {
            // As many legs as fit the warning: 1.5 s at 0.1 s each makes 15. The epsilon keeps a
            // quotient just under a whole number from losing a leg.
            effect.statusTweener = blinkStatus(effect.statusAni, int(warning / BLINK_TIME + TIME_EPSILON));
            // The avatar's icon blinks for 5 legs of 0.1 s, thus half a second, whatever the
            // length of the warning.
            effect.shadowStatusTweener = blinkStatus(effect.shadowStatusAni, AVATAR_BLINK_LEGS);
        }
    }
}

void BonusController::onBuffEnd(BonusRunningData& b)
{
    std::erase(effects, &b);
    stopBlinking(b);
    removeStatus(b.shadowStatusAni);
    // The closing animation outlives the effect, so its callback holds the icon itself and not the
    // record, which may be in use again by then.
    if (b.statusAni && !b.data->endSprs.empty())
        b.statusAni->play(b.data->endSprs, 1, [icon = b.statusAni] { removeStatus(icon); });
    else
        removeStatus(b.statusAni);
    // Needs a handler to be set, which holds for each record in effects, as apply adds no others.
    b.cancelBuffHandler();
    logDebug("cancelBuffHandler");
    recycle(b);
}

void BonusController::endEffect(BonusType type)
{
    if (BonusRunningData* running = runningEffect(type))
        onBuffEnd(*running);
}

void BonusController::endAllEffects()
{
    // Each call takes one effect off the list, which ends the loop.
    while (!effects.empty())
        onBuffEnd(*effects.back());
}

void BonusController::startEdgePulse()
{
    edgeShiny->setEnabled(true);
    // Starts from the low end each time, as the last pulse may have been stopped anywhere between
    // 0.036 and 0.2.
    edgeShiny->intensity = EDGE_INTENSITY.x;
    edgeTweener =
        tween::value(object(), edgeShiny->intensity, EDGE_INTENSITY.y, EDGE_PULSE_TIME).loops(ENDLESS, Loop::Yoyo);
}

void BonusController::stopEdgePulse()
{
    edgeShiny->setEnabled(false);
    edgeTweener.kill();
}

Routine BonusController::showCoinAni(int count, Vec2 buffPos)
{
    const Vec2 target = game().ui->getCoinPos();
    while (count > 0) {
        // A box of 12 with 5 to a coin sends 5, 5 and 2. The value per coin must be above 0, or
        // the count never runs out.
        const int chunk = std::min(setting().valPerCoinInBox, count);
        count -= chunk;
        Object& coin = *global().getCurPool().spawn(global().prefabSetting->bossCoin, *game().itemRoot);
        coin.setWorldPosition(buffPos);
        tween::move(coin, target, COIN_FLIGHT_TIME).ease(Ease::OutQuad).onComplete([&coin, chunk] {
            global().getCurPool().despawn(coin);
            // Each coin is credited when it lands, not when it leaves the box, so the total rises
            // in steps.
            game().onEatCoin(chunk, false);
        });
        co_await seconds(COIN_GAP);
    }
}
