/*
 * Runs the boss fight with two bodies in turn, the ghost and then the witch, which draw on one
 * `_hp` split at `witchHp`. playRound leads through an optional rest to doChoose, which starts the
 * attack of the current data; the attack calls onRoundEnd when it is done. Attacks that need work
 * per frame join `updateHandler` and leave it again. statusTransfer sets off the change of body,
 * which runs from goustDead through the dissolve and the witch's entrance to onWitchShowComplete.
 */
#include "bosses/halloween/Halloween.h"

#include "bosses/BossController.h"
#include "bosses/Drama.h"
#include "bosses/halloween/Bat.h"
#include "bosses/halloween/HalloweenDrama.h"
#include "bosses/halloween/WitchPumpkin.h"
#include "engine/motion/Animator.h"
#include "screens/play/MainUI.h"

using namespace halloween;

namespace {

constexpr float FLASH_TIME = 0.1f;
constexpr float WINCE_TIME = 0.3f;
constexpr float GHOST_RELAX_TIME = 1;
constexpr float CALL_GHOST_DELAY = 0.5f;
constexpr float CUT_GHOST_LIFE = 0.1f;
constexpr float DISSOLVE_TIME = 2;

constexpr float FLIGHT_MARGIN = 200;
constexpr float FLIGHT_OUT_TIME = 1.2f;
constexpr float FLIGHT_TURN_TIME = 0.2f;
constexpr float FLIGHT_BACK_TIME = 0.8f;
constexpr float HURRY_BACK_TIME = 0.3f;

} // namespace

void Halloween::init()
{
    BossBase::init();
    tf->position = PLACE;
    // The boss data must hold a witch phase, as there is no fallback for a missing one.
    witchHp = findWitchPhase(_bossData).value().x;
    _search = GhostSearch{{maxX, maxY}};
    _marks.root = root;
    movingBone = frames(art("bone-move"));

    _ghost = addGhost(*tf);
    goustAni = _ghost.ani;
    goustAni->object().add<DeadGod>().halloween = this;
    takeBody(_ghost);

    _witch = addWitch(*tf);
    witchAni = _witch.ani;
    // Passes the cues of the witch's animation on to the bat attack and the epilogue.
    WitchAni& relay = witchAni->object().add<WitchAni>();
    relay.handler = [this] { onCallbat(); };
    relay.deadhandler = [this] { onWitchDeadComplete(); };
    witchShow = &addWitchEntrance(*tf);

    headSprAni = &addAnimation(*root, art("flying-head"), {0, 0}, 0, SortingLayer::Effect);
    headSprAni->frameRate = 12;
    head = &headSprAni->object();
    SpriteAnimation& netAni = addAnimation(*root, art("net"), {0, 0}, 0, SortingLayer::Effect);
    netAni.frameRate = 15;
    net = &netAni.object();

    for (Object* later : {&witchAni->object(), witchShow, head, net})
        later->hide();
    game().addEventsListener(this);
}

void Halloween::showBoss()
{
    BossBase::showBoss();
    // The ghost's bar covers just its own share: with 10 points and a `witchHp` of 6 it holds 4.
    game().ui->onBossShow(_hp - witchHp);
}

void Halloween::play(Animator& tAni, std::string_view action, float duration, Action callBack)
{
    tAni.play(action);
    if (duration > 0)
        stepAfter(duration, std::move(callBack));
}

void Halloween::join(Update update)
{
    // Leaving first keeps an update from being listed twice, which would run it twice a frame.
    leave(update);
    updateHandler.push_back(update);
}

void Halloween::onUpdate()
{
    // Walks over a copy, because an update such as goustUpdate may remove itself on the way. The
    // hero is checked before each one, as the one before may have killed him.
    _runningUpdates = updateHandler;
    for (const Update update : _runningUpdates)
        if (!game().heroDead())
            (this->*update)();
}

// Rounds

void Halloween::playRound()
{
    // Clears the flag as it reads it, so a change of phase brings one rest.
    if (!std::exchange(shouldRelax, false))
        return doAction();
    if (isGhost()) {
        playSound("ghost-laugh");
        play(*goustAni, LAUGH, GHOST_RELAX_TIME, [this] { doAction(); });
    } else {
        runStep(relaxFlight());
    }
}

// Flies out to one side and back, changing sides from one rest to the next. The attack follows
// directly, without the pause that doAction may add.
Routine Halloween::relaxFlight()
{
    Object& witch = witchAni->object();
    const bool goesLeft = std::exchange(witchFlyLeft, !witchFlyLeft);
    const float away = (setting()._screenWidth + FLIGHT_MARGIN) * (goesLeft ? -1.0f : 1.0f);
    play(*witchAni, FLY_W);
    playSound("witch-fly");
    witchFlyTweener = tween::moveX(witch, away, FLIGHT_OUT_TIME).ease(Ease::InQuad);
    co_await seconds(FLIGHT_OUT_TIME);

    // Turned round out of sight, before the flight back.
    witch.scale.x = goesLeft ? 1 : -1;
    witchFlyTweener =
        tween::moveLocalX(witch, WITCH_SEAT.x, FLIGHT_BACK_TIME).ease(Ease::OutQuad).delay(FLIGHT_TURN_TIME);
    co_await seconds(FLIGHT_TURN_TIME + FLIGHT_BACK_TIME);
    doChoose();
}

// Stops a flight under way first, so that two tweens do not pull at the same x.
void Halloween::returnWitch()
{
    witchFlyTweener.kill();
    witchFlyTweener = tween::moveLocalX(witchAni->object(), WITCH_SEAT.x, HURRY_BACK_TIME).ease(Ease::OutQuad);
}

void Halloween::doAction()
{
    if (restBefore([this] { doChoose(); }))
        play(*_body->ani, isGhost() ? IDLE1 : IDLE_W);
}

void Halloween::doChoose()
{
    switch (_curAttackData->attackType) {
    // Starts the animation alone; its event calls onWave.
    case AttackType::Bone: return play(*goustAni, BONE_ATTACK);
    case AttackType::Head: return headAttack();
    case AttackType::CallGoust: return play(*goustAni, LAUGH, CALL_GHOST_DELAY, [this] { callGoust(); });
    case AttackType::pumpkin: return callPumpkin();
    case AttackType::callBat: return callBat();
    case AttackType::callSpider: return callSpider();
    default: return;
    }
}

// Wounds

bool Halloween::hurt()
{
    const bool died = BossBase::hurt();
    // At `witchHp` the ghost's bar reaches 0. With 7 points left and a `witchHp` of 6 it shows 1.
    if (_hp >= witchHp) // each body has a bar of its own
        game().ui->onBossHurt(-1, _hp - witchHp);
    return died;
}

// Stops the hurt routine before the swap, or it would go on to change the new body. The figure is
// kept by address, so it has to outlive its use, as the members `_ghost` and `_witch` do.
void Halloween::takeBody(const Figure& figure)
{
    _hurtRoutine.stop();
    _body = &figure;
    curSprRenders = figure.ani->object().getAll<SpriteRenderer>(true);
    defaultMat = nullptr;
}

void Halloween::setMaterial(const MaterialPtr& material)
{
    for (SpriteRenderer* part : curSprRenders)
        part->material = material;
}

void Halloween::hurtAni()
{
    logDebug("hp:{}", _hp);
    // A new hit restarts the flash instead of letting an older routine cut it short.
    _hurtRoutine.stop();
    _hurtRoutine = startRoutine(showHurt());
}

// Flashes for 0.1 seconds and winces for 0.4 in total. `defaultMat` is read after the wait, so a
// material set meanwhile is the one that returns.
Routine Halloween::showHurt()
{
    setMaterial(hurtMat);
    _body->wince(true);
    co_await seconds(FLASH_TIME);
    setMaterial(defaultMat);
    co_await seconds(WINCE_TIME);
    _body->wince(false);
}

void Halloween::statusTransfer()
{
    // The first phase with a witch's attack changes the body, once. Other phases ask for a rest
    // and let hunting ghosts run out, while those still flying in keep their life.
    if (statusTranseTime == 0 && isWitchAttack(_bossData._dataList[std::size_t(isNewStatus)].attackType)) {
        statusTranseTime = 1;
        return goustDead();
    }
    shouldRelax = true;
    goustList.forEachActive([](ChasingGoust& goust) {
        if (goust.life > 0 && goust.status == ChasingGoust::Status::Chasing)
            goust.life = CUT_GHOST_LIFE;
    });
}

// From ghost to witch. None of it is a step, so it plays on whatever happens to the hero.

void Halloween::goustDead()
{
    // Matched by onTangleEnd when the witch has arrived.
    game().boss->onTangleStart();
    interruptRound();
    goustClear();

    // Also becomes the default, so that a flash which is just ending puts the dissolve back and
    // not the plain look.
    defaultMat = makeMaterial("dissolve");
    setMaterial(defaultMat);
    goustAni->play("dead");
    playSound("ghost-dead");
    _dissolve = dissolve(*tf, defaultMat, DISSOLVE_TIME);
    _dissolve.ease(Ease::OutQuad).onComplete([this] {
        witchShow->get<Drama>()->callBack = [this] { onWitchShowComplete(); };
        witchShow->show();
    });
}

// Serves the normal arrival and a death during the change. Killing the dissolve keeps its end from
// starting the entrance again.
void Halloween::showWitch()
{
    _dissolve.kill();
    goustAni->object().hide();
    witchShow->hide();
    witchAni->object().show();
    takeBody(_witch);
}

void Halloween::onWitchShowComplete()
{
    showWitch();
    game().boss->onTangleEnd();
    updateHandler = {&Halloween::witchUpdate};
    // Opens the bar at her full share and then sets it to `_hp`, which may already be lower.
    game().ui->onBossShow(witchHp);
    game().ui->onBossHurt(0, _hp);
    onRoundEnd();
}

// Deaths

void Halloween::onHeroDead()
{
    _marks.clear();
    if (!isGhost()) {
        witchClear();
        returnWitch();
        play(*witchAni, IDLE_W); // which also drops a cue for the bats
        return;
    }
    // The change of body goes on without the hero.
    if (statusTranseTime > 0)
        return;

    goustList.forEachActive([](ChasingGoust& goust) {
        if (goust.life > 0)
            fadeGoust(goust);
    });
    if (!head->isActive())
        return play(*goustAni, IDLE1); // which also drops a cue for the bones
    // The head is still out, so it flies home before the idle state shows a whole ghost.
    headSequence.kill();
    headSequence = returnHead().onComplete([this] {
        hideHead();
        play(*goustAni, IDLE1);
    });
}

void Halloween::onContinue()
{
    removeNet();
    if (!isGhost()) {
        // Puts her back on her seat at once, without a flight.
        witchFlyTweener.kill();
        witchAni->object().position = WITCH_SEAT;
    } else if (isSwitching()) {
        // The witch is still on her way: her arrival starts her first round, and the stars.
        game().boss->onTangleStart();
        return interruptRound();
    } else {
        goustClear();
        play(*goustAni, IDLE1);
    }
    BossBase::onContinue();
}

/// The switch is the round that the witch's arrival ends, whether the hero lives to see it or not.
bool Halloween::roundOutlivesHero() const
{
    return isSwitching();
}

void Halloween::dead()
{
    // A blow can kill during the change; the witch then takes over at once, since the death
    // animation is hers.
    if (isGhost())
        showWitch();
    // The stopped routine can no longer restore the material and the face, so that is done here.
    _hurtRoutine.stop();
    setMaterial(defaultMat);
    _witch.wince(false);
    game().onBossDead();
    game().removeEventsListener(this);
    witchClear();
    removeNet();
    returnWitch();
    playSound("witch-dead");
    // The end of this animation leads to onWitchDeadComplete through the relay.
    play(*witchAni, "dead");
}

void Halloween::clear()
{
    game().removeEventsListener(this);
    if (isGhost())
        goustClear();
    removeNet();
    witchAni->object().hide();
}

void Halloween::goustClear()
{
    // Drops the updates first, so that none of them moves bones or ghosts that are being hidden.
    updateHandler.clear();
    _marks.clear();
    hideBones();
    hideHead();
    goustList.forEachActive([](ChasingGoust& goust) {
        goust.tweener.kill();
        goust.object().hide();
    });
}

void Halloween::witchClear()
{
    _marks.clear();
    for (WitchPumpkin& pumpkin : pumpkins)
        pumpkin.stop();
    // Moves the bats in use to the spare ones, so the loop below reaches them too.
    retireBats();
    for (Bat* bat : batBackupList)
        bat->clear();
    spiderList.forEachActive([](Spider& spider) {
        tween::killAll(spider.object());
        spider.object().hide();
    });
}
