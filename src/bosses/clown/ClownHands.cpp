#include "bosses/clown/Clown.h"

#include "board/GameController.h"

namespace {

constexpr float SWING_TIME = 0.1f;
constexpr float TOSS_ANGLE = -70;
constexpr int LET_GO_FRAME = 1;

} // namespace

Clown::Side Clown::leftSide()
{
    return {*left, *aniLeft, leftSeq, _leftRoutine, leftX, -1, leftAmount};
}

Clown::Side Clown::rightSide()
{
    return {*right, *aniRight, rightSeq, _curRoutine, rightX, 1, rightAmount};
}

/// The hand stops whatever it was doing, where it is.
void Clown::release(Side side)
{
    side.job.stop();
    side.seq.kill();
    side.hand.clear();
}

void Clown::takeOut(Side side)
{
    release(side);
    side.hand.tf->setWorldPosition(side.resting.worldPosition());
    side.hand.tf->rotation = 0;
    side.hand.move();
    setOut(side, true);
}

void Clown::setOut(Side side, bool isOut)
{
    side.hand.tf->setActive(isOut);
    side.resting.setActive(!isOut);
}

void Clown::bringHome(Side side, float time, Action onArrival)
{
    Object& hand = *side.hand.tf;
    side.seq.kill();
    side.seq = tween::sequence(hand)
                   .append(tween::move(hand, side.resting.worldPosition(), time))
                   .join(tween::rotate(hand, 0, time))
                   .onComplete([side, arrived = std::move(onArrival)] {
                       side.hand.clear();
                       setOut(side, false);
                       fire(arrived);
                   });
}

/// The right hand swings out beyond the board, ready to toss.
void Clown::windUp()
{
    Object& hand = *right->tf;
    if (!hand.isActive()) // the body may have slid since the hand was last out
        hand.setWorldPosition(aniRight->worldPosition());
    rightSeq.kill();
    rightSeq = tween::sequence(hand)
                   .append(tween::moveLocalX(hand, rightX, SWING_TIME))
                   .join(tween::rotate(hand, TOSS_ANGLE, SWING_TIME));
}

void Clown::toss(Action letGo)
{
    setOut(rightSide(), true);
    const auto goHomeIfLast = [this, isLast = ++attackCount >= attackData->countI](Object&) {
        if (isLast)
            bringHome(rightSide(), SWING_TIME);
    };
    // The throws go on through the hero's death, but none once the game is over: nothing else stops them then.
    const auto letGoInPlay = [this, letGo = std::move(letGo)] {
        if (game().isOver())
            return stopThrowing();
        letGo();
    };
    right->play(ClownAniType::Idle, 1, false, goHomeIfLast, LET_GO_FRAME, letGoInPlay);
}
