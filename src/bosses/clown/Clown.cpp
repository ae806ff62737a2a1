/*
 * Drives one clown: init measures the board and moves the free hands into the root's space,
 * onAction starts the attack named by attackData, and actionEnd reports back through onComplete.
 * Head, hat and pose animator are played together by play, while the hurt head is a separate
 * object swapped in for the normal one. Attacks are cut short through callOffAttack, which resets
 * the pose and sends the hands home; statusTransfer first ends all that was thrown, whereas the
 * hero's death leaves it in play.
 */
#include "bosses/clown/Clown.h"

#include "board/GameController.h"
#include "board/MapGenerator.h"
#include "bosses/clown/ClownBall.h"
#include "bosses/clown/ClownRoll.h"
#include "effects/TvEffectTest.h"
#include "engine/motion/Animator.h"
#include "framework/ColorUtil.h"

namespace {

constexpr float HAND_MARGIN = 80; // beyond the outer columns
constexpr int GLITCH_BURSTS = 3;
constexpr float ARRIVAL_TIME = 2;
constexpr int HURT_PASSES = 3;
constexpr float HANDS_HOME_TIME = 0.2f;
constexpr float DEATH_SLIDE_TIME = 0.2f;
constexpr float FADE_TIME = 0.5f;

} // namespace

void Clown::init(bool isShadow)
{
    headAnimation->initAni();
    hatAnimation->initAni();
    showFace(false);
    hurtHead->child(0).show();
    object().show();

    const Cell max = board().curMapData->max;
    size = Setting::gridSize;
    height = size * float(max.y);
    width = size * float(max.x);
    // The right hand gets the odd row: with max.y of 8 there are 9 rows, 5 for the right and 4 for
    // the left; with 7 each has 4.
    rightAmount = (max.y + 2) / 2;
    leftAmount = max.y + 1 - rightAmount;
    leftX = -HAND_MARGIN;
    rightX = width + HAND_MARGIN;

    for (const Side side : {leftSide(), rightSide()}) {
        side.hand.initAni();
        side.hand.tf->setParent(*root);
        setOut(side, false);
    }
    game().addEventsListener(this);
    if (isShadow)
        enterAsShadow();
    else
        play(ClownHeadAniType::Idle, ENDLESS);
}

void Clown::enterAsShadow()
{
    effects->time = GLITCH_BURSTS;
    effects->play();
    // Not through play, which would also set a pose on headAni and on the hat; here the frames
    // idle while the pose laughs.
    headAnimation->play(ClownHeadAniType::Idle, ENDLESS);
    headAni->play("Laugh");
    // Goes back to idle only if it is still laughing, since another pose may have begun within the
    // two seconds.
    after(ARRIVAL_TIME, [this] {
        if (headAni->currentState() == "Laugh")
            headAni->play("Idle");
    });
}

void Clown::play(ClownHeadAniType aniType, int loop, bool backwards, SpriteAnimation::OnComplete onEnd, int eventIdx,
                 Action onEvent)
{
    headAni->play(stateName(aniType));
    // The head alone carries the callbacks, so they run once though the hat plays the same
    // animation.
    headAnimation->play(aniType, loop, backwards, std::move(onEnd), eventIdx, std::move(onEvent));
    hatAnimation->play(aniType, loop, backwards);
}

void Clown::onAction()
{
    switch (attackData->attackType) {
    case AttackType::ClownPoker: return porker();
    case AttackType::ClownRoll: return roll();
    case AttackType::ClowBall: return ball();
    default: return;
    }
}

void Clown::actionEnd()
{
    // In this order, since a round without a rest strikes its own pose at once.
    play(ClownHeadAniType::Idle, ENDLESS);
    fire(onComplete);
}

void Clown::onUpdate()
{
    fire(_curUpdateHandler);
}

void Clown::playHat()
{
    hurtHead->child(0).hide();
    headAni->play("TakeHat");
}

Tween Clown::slideTo(float x, float time)
{
    _slide.kill();
    return _slide = tween::moveLocalX(*tf, x, time);
}

void Clown::showFace(bool isHurt)
{
    headAnimation->tf->setActive(!isHurt);
    hurtHead->setActive(isHurt);
}

void Clown::hurt()
{
    showFace(true);
    hurtHead->setWorldPosition(headAnimation->tf->worldPosition());
    hurtAni->play(HURT_PASSES, false, [this](Object&) { showFace(false); });
}

void Clown::lookDizzy()
{
    headAnimation->play(ClownHeadAniType::Hurt, ENDLESS);
    hatAnimation->play(ClownHeadAniType::Hurt, ENDLESS);
}

void Clown::playHurtPose()
{
    play(ClownHeadAniType::Hurt, ENDLESS);
}

void Clown::callOffAttack(Action onHandsHome)
{
    hurtAni->stop();
    // The normal face is put back here, without waiting for the hurt animation's own callback.
    showFace(false);
    // The hurt head wears its hat only if the clown still has one on; playHat takes it off.
    hurtHead->child(0).setActive(hatAnimation->tf->isActive());
    // This also drops the events of a hat trick or a hurt pose that is under way.
    play(ClownHeadAniType::Idle, ENDLESS);
    for (const Side side : {rightSide(), leftSide()}) {
        release(side);
        side.hand.move();
    }
    clearDealLanes(); // the cards in flight keep theirs
    if (_mirrorMark)
        _mirrorMark->hide();
    bringHome(rightSide(), HANDS_HOME_TIME);
    // Both hands take the same time, and only the left carries the callback, so it runs once.
    bringHome(leftSide(), HANDS_HOME_TIME, std::move(onHandsHome));
}

void Clown::statusTransfer(Action callBack)
{
    // Stopped before the balls and rolls are ended, so that no new one is thrown after them.
    _throws.stop();
    for (ClownBall* each : balls)
        each->dead();
    for (ClownRoll& each : rolls)
        each.dead();
    dropCards();
    if (!callBack)
        callBack = [this] { playHurtPose(); };
    callOffAttack(std::move(callBack));
}

void Clown::onHeroDead()
{
    callOffAttack({});
}

void Clown::stopThrowing()
{
    // With no throw under way the right hand may be busy with another job, which must be left
    // alone.
    if (!_throws.isRunning())
        return;
    _throws.stop();
    release(rightSide());
    bringHome(rightSide(), HANDS_HOME_TIME);
}

void Clown::mainDeadAni()
{
    // The steps follow on from each other: 0.2 seconds for the hands, 0.2 for the slide to the
    // middle, then the pose.
    statusTransfer([this] { slideTo(0, DEATH_SLIDE_TIME).onComplete([this] { playHurtPose(); }); });
    // Comes after statusTransfer, which sets the idle pose and would wipe this out. It covers the
    // time until the slide is over.
    lookDizzy();
}

void Clown::shadowDeadAni()
{
    // The call order matters here too: the glitch goes first, then the attack, and the fade starts
    // only when the slide has ended.
    effects->cancel(); // it would bring the fading figure back
    statusTransfer([this] { slideTo(0, DEATH_SLIDE_TIME).onComplete([this] { fadeAfterDead(); }); });
    lookDizzy();
}

void Clown::fadeAfterDead()
{
    lookDizzy();
    ColorUtil::doFadeWithChildrenSpr(*tf, 0, FADE_TIME);
}

void Clown::clear()
{
    _throws.stop();
    release(leftSide());
    release(rightSide());
    dropCards();
    for (ClownRoll& each : rolls)
        each.clear();
    for (ClownBall* each : balls)
        each->clear();
    // Pairs with the listener added in init.
    game().removeEventsListener(this);
}
