/*
 * Runs the snowman's rounds, his reaction to hits and his death. playRound() lets him rest, and
 * onAction() then starts the attack that the round's data names. Attacks put their per-frame work
 * into `_curUpdateHandler`, which onUpdate() runs, and two of them wait for a moment in his
 * animation that comes back through the handlers set in init(). When he or the hero dies, that
 * chain is cleared and the missiles in play are killed.
 */
#include "bosses/snowman/SnowMan.h"

#include "board/MapGenerator.h"
#include "board/backgrounds/ChriXBg.h"
#include "bosses/BossController.h"
#include "engine/motion/Animator.h"
#include "services/AudioController.h"

namespace {

constexpr float FLASH_TIME = 0.1f;
constexpr float WINCE_TIME = 0.3f; // after the flash
constexpr float DISSOLVE_TIME = 1;
constexpr float RESULT_DELAY = 5; // from his death

} // namespace

void SnowMan::awake()
{
    _rig = SnowManRig::build(object(), SnowManRig::OFFSET);
    snowManAni = &_rig.figure->add<SnowManAni>();
    snowMan = &_rig.addFightAnimator(*snowManAni);
    hurtMat = makeMaterial("white");
    shakeAudio = clip("audio/snowman/stomp");
    removesItself = true;
}

void SnowMan::init()
{
    BossBase::init();
    tf->position = POST;
    snowManAni->attack1Handler = [this] { onAttack1(); };
    snowManAni->attack2Handler = [this] { onThrowBall(); };
    // wear() changes just the sprites gathered here, so the rig must be complete by now.
    curSprRenders = _rig.figure->getAll<SpriteRenderer>(true);
    game().addEventsListener(this);
}

void SnowMan::playRound()
{
    if (_curAttackData->restTime <= 0)
        return onAction();
    snowMan->play(IDLE);
    stepAfter(_curAttackData->restTime, [this] { onAction(); });
}

void SnowMan::onAction()
{
    switch (_curAttackData->attackType) {
    case AttackType::RollBall: return startRollingBall();
    case AttackType::SnowBall: return startSnowBall();
    case AttackType::CrossBall: return startCrossBall();
    default: // refused when the set-up is loaded
        return;
    }
}

// Removing first keeps a handler from being in the chain twice. The eggs' update outlives its
// round, and a second copy would run their countdown at double speed.
void SnowMan::addUpdate(HandlerChain<SnowMan>::Handler update)
{
    _curUpdateHandler.remove(update);
    _curUpdateHandler.add(update);
}

void SnowMan::wear(const MaterialPtr& material)
{
    for (SpriteRenderer* part : curSprRenders)
        part->material = material;
}

void SnowMan::hurtAni()
{
    // An earlier flinch would otherwise go on and end the new flash and wince too soon.
    _hurtRoutine.stop();
    _hurtRoutine = startRoutine(flinch());
}

// He is white for 0.1 s and winces for 0.4 s in all.
Routine SnowMan::flinch()
{
    _rig.setWincing(true);
    wear(hurtMat);
    co_await seconds(FLASH_TIME);
    wear(defaultMat);
    co_await seconds(WINCE_TIME);
    _rig.setWincing(false);
}

void SnowMan::onHeroDead()
{
    snowMan->play(IDLE);
    _curUpdateHandler.clear();
    ballList.forEachActive([](SnowManBall& ball) { ball.kill(); });
    snowballList.forEachActive([](SnowBall& egg) { egg.kill(); });
    crossballList.forEachActive([](SnowManCrossBall& ball) { ball.kill(); });
}

void SnowMan::dead()
{
    // Comes before the death animation, because it plays IDLE.
    onHeroDead();
    snowMan->play(DEAD);
    audio().play("snowman/dead");
    // A stopped flinch does not clean up after itself, so the wince and the white material are
    // undone by hand.
    _hurtRoutine.stop();
    _rig.setWincing(false);
    wear(defaultMat);

    game().onBossDead();
    game().boss->showCoin(1);
    game().removeEventsListener(this);
    startRoutine(melt());
    game().delayCall(RESULT_DELAY, [] { game().onGameOver(true); }); // he is gone by then
}

Routine SnowMan::melt()
{
    co_await seconds(SnowManRig::SAG_TIME);
    game().bossDeadEnd();

    // It replaces the plain material as the default, so a later return to the default would keep
    // him dissolving.
    defaultMat = makeMaterial("dissolve");
    wear(defaultMat);
    const auto dissolve = [this](float amount) { defaultMat->setFloat("_Amount", amount); };
    const auto solid = [] { return 0.0f; };
    // Set before the tween starts, so he is solid at first; at 1 the dissolve is complete.
    dissolve(solid());
    tween::value(*tf, solid, dissolve, 1, DISSOLVE_TIME).ease(Ease::OutQuad).onComplete([] {
        board().bgObj->get<ChriXBg>()->hideSanta();
        game().boss->clearCurBoss();
    });
}
