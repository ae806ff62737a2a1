// The clown blows its nose up into balls, which bounce down the board from above the hero.

#include "board/GameController.h"
#include "board/MapGenerator.h"
#include "bosses/clown/Clown.h"
#include "bosses/clown/ClownBall.h"
#include "hero/Prince.h"
#include "services/AudioController.h"

namespace {

constexpr float POSE_TIME = 1;
constexpr float WIND_UP_TIME = 0.15f;
constexpr Vec2 ORIGIN_OFFSET{-15, -17};
constexpr float HAND_HOME_TIME = 0.2f;

} // namespace

void Clown::ball()
{
    // throwBall counts its throws from here up to countI.
    attackCount = 0;
    release(rightSide());
    bringHome(rightSide(), HAND_HOME_TIME); // it may still have been dealing
    // A second run beside the first would share attackCount and the right hand.
    _throws.stop();
    _throws = startRoutine(throwBall());
}

Routine Clown::throwBall()
{
    audio().play("clown/inflate");
    play(ClownHeadAniType::IdleToBall, 1);
    while (headAnimation->ani->isPlaying())
        co_await nextFrame();
    play(ClownHeadAniType::Ball, ENDLESS);
    co_await seconds(POSE_TIME);

    const Vec2 origin = aniRight->worldPosition() + ORIGIN_OFFSET;
    // The hero's column is read when the hand lets go, so each ball aims at where the hero is by
    // then. The origin is fixed once for the whole attack.
    const Action letGo = [this, origin] { generateBall(hero().next().x, origin, 1); };
    play(ClownHeadAniType::Idle, 1);
    windUp();
    co_await seconds(WIND_UP_TIME);

    while (attackCount < attackData->countI) {
        // No wait before the first ball: three balls have two gaps. Each gap starts once the toss
        // before it has played out.
        if (attackCount > 0)
            co_await seconds(attackData->gapTimeF);
        toss(letGo);
        while (right->ani->isPlaying())
            co_await nextFrame();
    }
    // The round ends with the last toss, not the last ball, which may still be bouncing.
    actionEnd();
}

void Clown::generateBall(int preIdx, Vec2 initPos, int dx)
{
    getBall().init(initPos, preIdx, board().curMapData->max.y, attackData->gapI, attackData->timeF, dx, bounceAudio);
}

ClownBall& Clown::getBall()
{
    // A dead ball is used again before a new one is made, so the list grows only when all are in
    // play.
    for (ClownBall* each : balls)
        if (each->isDead)
            return *each;
    return *balls.emplace_back(ballPrefab(*root).get<ClownBall>());
}
