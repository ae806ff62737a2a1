/*
 * Stages a boss encounter from its entrance to its removal. startBoss() builds the boss hidden,
 * and onDramaEnd() shows it and starts the fight. From then on a star appears after a pause, the
 * hero eats it, onEatComplete() takes a hit point from the boss, and the next star round begins.
 * Death, revival and tangles stop or restart that loop, with startStarRound() as the common gate.
 * At the end onCollectCoin() gathers the coins, pays the reward and clears the stage.
 */
#include "bosses/BossController.h"

#include "board/MapGenerator.h"
#include "bosses/BossBase.h"
#include "bosses/BossCatalog.h"
#include "bosses/Icon.h"
#include "engine/core/ObjectPool.h"
#include "engine/core/Preferences.h"
#include "hero/Prince.h"
#include "screens/play/MainUI.h"
#include "services/AudioController.h"
#include "services/UserDataController.h"

namespace {

constexpr float STAR_REACH = 15;
constexpr float COIN_GAP = 0.1f;
constexpr float COIN_ARC_TIME = 0.5f;
constexpr int COIN_SPREAD = 50;
constexpr float COLLECT_TIME = 0.5f;

} // namespace

void BossController::awake()
{
    star = &object().addChild("Icon").add<Icon>();
}

void BossController::init()
{
    starGap = setting().bossStarGap;
}

void BossController::startBoss(const BossTemplate& boss, Template bossDrama)
{
    prefs().setInt(UserDataController::CACHE_HAS_MEET_BOSS, 1);
    _starCount = 0;
    generateCondition = {};
    _tangleStarted = _entranceOver = _fightBegun = false;

    _dramaTf = &bossDrama(scene());
    _stage = &object().addChild("stage");
    _boss = boss.kind.boss(*_stage).get<BossBase>();
    _boss->object().hide();
    _boss->setUp(*_stage, boss.setting);
    audio().playBg(boss.setting.dramaAudio, 0, true);
}

void BossController::onDramaEnd()
{
    // A second call changes nothing, so the fight can't begin twice.
    if (!_boss || std::exchange(_entranceOver, true))
        return;
    game().setHasBoss(true);
    game().ui->onBossShow(_boss->hp());
    _boss->object().show();
    // If the hero is dead by now, the fight waits for onContinue(), which finds _entranceOver set
    // and _fightBegun not.
    if (!game().heroDead())
        beginFight();
    if (_boss->bossData().fightAudio && !game().isOver())
        audio().playBg(_boss->bossData().fightAudio, 0, true);
}

void BossController::beginFight()
{
    _fightBegun = true;
    _boss->beginFight();
    startStarRound();
}

void BossController::clearCurBoss()
{
    if (!_boss)
        return;
    _starRoutine.stop();
    star->stop();
    generateCondition = {};
    // _boss is null before clear() runs, so a call back into this class finds no encounter. The
    // boss object itself lives until the stage is destroyed.
    std::exchange(_boss, nullptr)->clear();
    _stage->destroy();
    _dramaTf->destroy();
    board().releaseVanishedOccupants();
}

void BossController::unableMove(Cell unablePos)
{
    if (_boss && _boss->isFighting())
        _boss->unableMove(unablePos);
}

void BossController::onDead()
{
    if (_boss)
        _boss->heroDied();
    _starRoutine.stop();
    star->stop();
}

void BossController::onContinue()
{
    // Before the entrance is over there is nothing to resume; onDramaEnd() will begin the fight.
    if (!_boss || !_entranceOver)
        return;
    if (!_fightBegun)
        return beginFight();
    // Cleared first: the round that starts now may be a tangle again.
    _tangleStarted = false;
    _boss->heroRevived();
    board().releaseVanishedOccupants();
    startStarRound();
}

void BossController::onBossDead()
{
    _starRoutine.stop();
    star->onTangel();
}

std::optional<Cell> BossController::eatableCell() const
{
    return star->isGenerate() ? std::optional{starPos} : std::nullopt;
}

void BossController::startStarRound()
{
    // Callers needn't check the state themselves: this refuses during a tangle, while a star is
    // already awaited, and when the boss or the hero can't fight.
    if (!_tangleStarted && !_starRoutine.isRunning() && _boss && _boss->isFighting() && !game().heroDead())
        _starRoutine = startRoutine(generateStar());
}

// The condition is read after the wait, so one that the boss sets meanwhile still counts. If it
// leaves no free cell, the star falls back to a spawn cell near the last one.
Routine BossController::generateStar()
{
    co_await seconds(starGap);
    // The last star's cell may be a hole in this level.
    starPos = board().farthestFreeCell(starPos, generateCondition).value_or(board().nearestSpawnCell(starPos));
    star->show(cellPosition(starPos));
}

bool BossController::checkEat(Cell pos)
{
    if (!_boss || !_boss->isFighting())
        return false;
    _boss->onPrinceMoveComplete(pos);
    // With no star to eat the optional is empty, which equals no cell.
    if (eatableCell() != pos)
        return false;
    eatStar();
    return true;
}

void BossController::checkWhenIconGenerate()
{
    if (star->isGenerate() && hero().checkDis(star->tf->worldPosition(), STAR_REACH))
        eatStar();
}

void BossController::eatStar()
{
    ++_starCount;
    star->onEat([this] { onEatComplete(); });
    audio().play("pickups/boss-star");
}

void BossController::onEatComplete()
{
    // The star's eating takes time, and the boss or the hero may have died since eatStar(); the
    // hit is then dropped.
    if (!_boss || !_boss->isFighting() || game().heroDead())
        return;
    audio().play("boss/hit");
    if (!_boss->hurt())
        startStarRound();
}

void BossController::onTangleStart()
{
    if (std::exchange(_tangleStarted, true))
        return;
    _starRoutine.stop();
    star->onTangel();
}

void BossController::onTangleEnd()
{
    // An end without a start is ignored, as is one that comes after onContinue() has reset the
    // flag.
    if (std::exchange(_tangleStarted, false))
        startStarRound();
}

void BossController::tangleTofinish(Cell pos)
{
    // Stored as well as shown, because eatableCell() compares the hero's step with starPos.
    starPos = pos;
    star->show(cellPosition(pos));
}

void BossController::showCoin(float duration)
{
    audio().play("boss/coins");
    _coinRoutine.stop();
    _coinRoutine = startRoutine(showCoinAni(duration));
}

Routine BossController::showCoinAni(float duration)
{
    // A duration of 0.35 tosses three coins, at 0.35, 0.25 and 0.15 left. The boss is tested each
    // time because tossCoin() reads its place and clearCurBoss() may have run during the wait.
    for (; duration > COIN_GAP && _boss; duration -= COIN_GAP) {
        tossCoin();
        co_await seconds(COIN_GAP);
    }
}

void BossController::tossCoin()
{
    const BossSetting& arc = _boss->bossData();
    const Vec2 from = _boss->object().position;
    // Time is shared out by distance: with a top of 40 and a bottom of -80 the coin rises 40 and
    // falls 120, so the rise takes 0.125 s of the 0.5 s.
    const float riseTime = arc.coinTopY / (2 * arc.coinTopY - arc.coinBottomY) * COIN_ARC_TIME;

    Object& coin = *coins.emplace_back(global().getCurPool().spawn(global().prefabSetting->bossCoin, *game().itemRoot));
    coin.position = from;
    tween::sequence(coin)
        .append(tween::moveLocalX(coin, from.x + float(fxRng().range(-COIN_SPREAD, COIN_SPREAD)), COIN_ARC_TIME))
        .insert(0, tween::moveLocalY(coin, from.y + arc.coinTopY, riseTime).ease(Ease::OutQuad))
        .insert(riseTime,
                tween::moveLocalY(coin, from.y + arc.coinBottomY, COIN_ARC_TIME - riseTime).ease(Ease::InQuad));
}

void BossController::onCollectCoin()
{
    _coinRoutine.stop();
    for (Object* coin : std::exchange(coins, {})) {
        // A coin may still be on its arc, which would pull against the move to the counter.
        tween::killAll(*coin);
        tween::move(*coin, game().ui->getCoinPos(), COLLECT_TIME).ease(Ease::OutQuad).onComplete([coin] {
            global().getCurPool().despawn(*coin);
        });
    }
    if (!_boss)
        return;
    // Waits as long as the coins fly. The reward counts the hit points of the set-up, not those
    // left, and they are captured now because the boss may be gone by then.
    game().delayCall(COLLECT_TIME, [this, hp = _boss->bossData().hp] {
        game().onEatCoin(hp * setting().valPerBossHP, true);
        clearCurBoss();
    });
}
