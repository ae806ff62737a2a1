// Balls are thrown at the hero's cell, where each splits into four arms that fly to the board's edges.
// countI: the throws. gapTimeF: the pause after each. timeF: the arms' speed.

#include "bosses/snowman/SnowMan.h"
#include "engine/motion/Animator.h"
#include "hero/Prince.h"

namespace {

constexpr Vec2 HAND{-47, 65};

} // namespace

void SnowMan::startCrossBall()
{
    _curCrossBall = nullptr;
    addUpdate(&SnowMan::crossBallUpdate);
    runStep(throwCrossBalls());
}

Routine SnowMan::throwCrossBalls()
{
    for (int i = 0; i < _curAttackData->countI; ++i) {
        _curCrossBall = &GetCrossBall();
        _curCrossBall->preShow(cellPosition(hero().curPos()), _curAttackData->timeF);
        snowMan->play(ATTACK2);
        while (_curCrossBall) // until the animation lets go of the ball
            co_await nextFrame();
        co_await seconds(_curAttackData->gapTimeF);
    }
    onRoundEnd();
}

void SnowMan::onThrowBall()
{
    if (SnowManCrossBall* ball = std::exchange(_curCrossBall, nullptr)) {
        ball->tf->position = tf->position + HAND;
        ball->show();
    }
}

void SnowMan::crossBallUpdate()
{
    bool anyInPlay = false;
    for (SnowManCrossBall& ball : crossballList) {
        ball.onUpdate();
        anyInPlay |= ball.isPlaying();
    }
    if (!anyInPlay) {
        _curUpdateHandler.remove(&SnowMan::crossBallUpdate);
        onRoundEnd();
    }
}

SnowManCrossBall& SnowMan::GetCrossBall()
{
    return crossballList.takeFirst(
        [this]() -> SnowManCrossBall& { return root->addChild("cross ball").add<SnowManCrossBall>(); });
}
