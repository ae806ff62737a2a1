/*
 * Leads the two clowns through the rounds of the fight. playRound() hands both the attack data and
 * lets them rest, then startAttack() picks the attack; the round ends when a clown's onComplete,
 * the relay's hurt event or a timed step reaches onRoundEnd(). The shadow waits hidden until
 * onHat() brings it on, and from then on isDouble makes it follow the main clown.
 */
#include "bosses/clown/ClownGroup.h"

#include "bosses/BossController.h"
#include "bosses/clown/Clown.h"
#include "engine/render/ParticleSystem.h"
#include "hero/Prince.h"
#include "services/AudioController.h"

namespace {

constexpr float PAIR_SPREAD = 100; // each clown's distance from the middle
constexpr float SLIDE_TIME = 0.5f;
constexpr float BOW_TIME = 2.5f;
constexpr float COIN_SHOWER_TIME = 2;

} // namespace

void ClownGroup::init()
{
    BossBase::init();
    tf->position.y = STAGE_HEIGHT;
    main->root = shadow->root = root;
    main->onComplete = [this] { onMainEnd(); };
    // The relay sits on the body, a child of the clown, and gets its events from the body's
    // animator.
    _relay = main->object().find<ClownAniController>();
    _relay->onHat = [this] { onHat(); };
    _relay->onHurtEndHander = [this] { onHurtEnd(); };
    main->init(false);
    shadow->object().hide();
}

void ClownGroup::forEachOnStage(const std::function<void(Clown&)>& visit) const
{
    visit(*main);
    if (isDouble)
        visit(*shadow);
}

void ClownGroup::playRound()
{
    main->attackData = shadow->attackData = _curAttackData;
    main->play(ClownHeadAniType::Idle, ENDLESS);
    if (restBefore([this] { startAttack(); }) && isDouble)
        shadow->play(ClownHeadAniType::Idle, ENDLESS);
}

void ClownGroup::startAttack()
{
    // The two special attacks are the main clown's alone. For the others the shadow starts
    // doubleDelay later.
    if (_curAttackData->attackType == AttackType::CallSelf)
        return callSelf();
    if (_curAttackData->attackType == AttackType::Avatar)
        return main->callAvatar([] { hero().showAvatar(); }, [] { hero().avatarShowComplete(); },
                                step([this] { onRoundEnd(); }));
    main->onAction();
    if (isDouble)
        stepAfter(_curAttackData->doubleDelay, [this] { shadow->onAction(); });
}

void ClownGroup::callSelf()
{
    // It goes on in onHat(), which an event 1.1 s into the TakeHat state calls.
    main->playHat();
}

void ClownGroup::onHat()
{
    // The end of a round passes from the main clown to the shadow, which starts later. If both
    // kept the callback, one attack would end its round twice.
    main->onComplete = {};
    shadow->onComplete = [this] { onMainEnd(); };
    // The shadow and the puff of smoke share a parent, so one local position serves both. The main
    // clown slides as far to the other side, which leaves them 200 apart.
    shadow->tf->position = poof->object().position = {PAIR_SPREAD, 0};
    shadow->init(true);
    main->hatAnimation->tf->hide();
    poof->object().show();
    poof->play(1, false, &Object::hide);
    audio().play("clown/conjure");

    // The pair stays a pair whatever becomes of this round, so only the round's end is a step.
    const Action endRoundLater = step([this] { stepAfter(BOW_TIME, [this] { onRoundEnd(); }); });
    main->slideTo(-PAIR_SPREAD, SLIDE_TIME).onComplete([this, endRoundLater] {
        // Set only when the slide is over, so until then forEachOnStage() visits the main clown
        // alone. The round ends 0.5 + 2.5 = 3 s after the hat trick.
        isDouble = true;
        endRoundLater();
    });
}

void ClownGroup::unableMove(Cell unablePos)
{
    forEachOnStage([unablePos](Clown& clown) { clown.unableMove(unablePos); });
}

void ClownGroup::hurtAni()
{
    audio().play("clown/honk");
    forEachOnStage(&Clown::hurt);
}

void ClownGroup::statusTransfer()
{
    interruptRound();
    forEachOnStage([](Clown& clown) { clown.statusTransfer(); });
}

void ClownGroup::onHeroDead()
{
    main->onHeroDead();
    shadow->onHeroDead();
}

/// Rolls and balls are thrown at the hero's cell until their count is reached, dead hero or not.
bool ClownGroup::roundOutlivesHero() const
{
    const AttackType type = _curAttackData->attackType;
    return type == AttackType::ClownRoll || type == AttackType::ClowBall;
}

void ClownGroup::onContinue()
{
    // Throws that are still going on belong to the round that the revive plays again.
    main->stopThrowing();
    shadow->stopThrowing();
    BossBase::onContinue();
}

void ClownGroup::dead()
{
    // Replaced before the death animation starts, so that the end of this hurt leads to the finale
    // and not to another round. init() puts the usual handler back.
    _relay->onHurtEndHander = [this] { onDeadHurtEnd(); };
    main->mainDeadAni();
    shadow->shadowDeadAni();
    audio().play("clown/defeat");
    game().onBossDead();
    game().boss->showCoin(COIN_SHOWER_TIME);
}

void ClownGroup::onDeadHurtEnd()
{
    onHeroDead();
    main->fadeAfterDead();
    finale->play();
    game().bossDeadEnd();
}

void ClownGroup::clear()
{
    main->clear();
    shadow->clear();
}
