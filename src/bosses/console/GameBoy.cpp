/*
 * Runs the console's rounds: playRound rests, choose draws the card for the attack type, and
 * chooseEnd starts the matching attack, which reports back through onRoundEnd. Attacks hook into
 * play through updateHandler and moveCompleteHandler. Whatever cuts a round short goes through
 * stopAttack, which has to undo the traces of all three attacks, since it does not ask which one
 * was running.
 */
#include "bosses/console/GameBoy.h"

#include "board/MapGenerator.h"
#include "board/backgrounds/GameBoyBg.h"
#include "bosses/BossController.h"
#include "bosses/console/GameBoyAnimation.h"
#include "bosses/console/GameBoyBees.h"
#include "bosses/console/RobotDead.h"

namespace {

constexpr float HOME_TIME = 0.2f;
constexpr float COIN_SHOWER_TIME = 1;

int cardOf(AttackType type)
{
    // These numbers index CARDS in GameBoyAnimation.cpp. Other types give 0, the card of the
    // pieces, just as chooseEnd falls through to russion().
    return type == AttackType::Dance ? 1 : type == AttackType::Bee ? 2 : 0;
}

} // namespace

void GameBoy::init()
{
    BossBase::init();
    tf->scale = Vec2{1 / board().curMapData->mapScale};
    gameboyAni->init();
    // Creates the bees, the shine and the arrows, which stopAttack and the attacks use without a
    // null check, so it must run before the first round.
    buildFloor();
    game().addEventsListener(this);
}

void GameBoy::showBoss()
{
    if (auto* background = board().bgObj->find<GameBoyBg>())
        background->onBossStart();
    BossBase::showBoss();
}

void GameBoy::playRound()
{
    gameboyAni->idle();
    restBefore([this] { choose(); });
}

void GameBoy::choose()
{
    logDebug("choose");
    runStep(gameboyAni->pray(cardOf(_curAttackData->attackType), [this] { chooseEnd(); }));
}

void GameBoy::chooseEnd()
{
    const AttackType type = _curAttackData->attackType;
    logDebug("chooseend:{}", Config::nameOf(type));
    // russionAttack counts its pieces up from here until countI is reached.
    attackCount = 0;
    if (type == AttackType::Bee)
        showBees();
    else if (type == AttackType::Dance)
        showDance();
    else
        russion();
}

void GameBoy::showBees()
{
    gameboyAni->transform(step([this] { bee->init(*_curAttackData, [this] { onBeeComplete(); }); }));
}

void GameBoy::onBeeComplete()
{
    transformBackAndEndRound();
}

void GameBoy::transformBackAndEndRound()
{
    gameboyAni->transformBack(step([this] { onRoundEnd(); }));
}

void GameBoy::afterRound()
{
    gameboyAni->idle();
    // The next round waits for the flight, so it starts from home.
    flyTo(home(), HOME_TIME).onComplete([this] { startRound(); });
}

void GameBoy::onPrinceMoveComplete(Cell loc)
{
    if (const auto handler = moveCompleteHandler) // a copy, since it may clear itself
        handler(loc);
}

void GameBoy::hurtAni()
{
    gameboyAni->onHit();
}

/// Clears away whatever the round has put out.
void GameBoy::stopAttack()
{
    updateHandler = {};
    moveCompleteHandler = {};
    gameboyAni->stopPray();
    gameboyAni->idle();
    stopRussion();
    stopDance();
    // Killing a wave fires onBeeComplete, which starts the turn back out of the wide screen. An
    // idle() after this would replace that animation, so it comes before.
    if (bee->object().isActive())
        bee->kill();
}

void GameBoy::statusTransfer()
{
    logDebug("statusTransfer");
    if (_missRoutine.isRunning())
        return; // it ends the round itself
    interruptRound();
    stopAttack();
    onRoundEnd();
}

void GameBoy::onHeroDead()
{
    logDebug("herodead");
    if (!_missRoutine.isRunning())
        stopAttack();
    game().removeEventsListener(this);
}

void GameBoy::onContinue()
{
    stopAttack();
    // onHeroDead took the listener away, and without it no tick or step would reach the attacks.
    game().addEventsListener(this);
    startRound();
    // The death may have caught it away from home, where its bees would be out of the hero's reach.
    flyTo(home(), HOME_TIME);
}

void GameBoy::dead()
{
    game().onBossDead();
    game().boss->showCoin(COIN_SHOWER_TIME);
    const bool isDancing = tipRoot->isActive();
    // Stopped before onHeroDead, which leaves out stopAttack while this routine runs. isDancing is
    // read earlier still, because stopAttack ends the dance.
    _missRoutine.stop();
    onHeroDead();

    const Action breakDown = [this] {
        gameboyAni->clear();
        gameboyAni->object().hide();
        deadAni->play([] { game().bossDeadEnd(); });
    };
    if (isDancing)
        gameboyAni->transformBack(breakDown);
    else
        breakDown();
}

void GameBoy::clear()
{
    if (bee->object().isActive()) // the hero and the board must not be left in bee mode
        bee->kill();
    gameboyAni->clear();
    game().removeEventsListener(this);
}
