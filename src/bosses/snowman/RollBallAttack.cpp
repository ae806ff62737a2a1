// Five rows of spiked snowballs roll down the board, and the hero slips through their gaps.
// countI: the pattern. timeF: the speed. gapTimeF: the distance between two rows.

#include "bosses/snowman/SnowMan.h"
#include "engine/motion/Animator.h"
#include "hero/Prince.h"
#include "services/AudioController.h"

namespace {

constexpr float APPEAR_Y = 170;
constexpr float LANDING_Y = 140;
constexpr float BALL_REACH = 20;

} // namespace

// countI must be a valid index into ballMaps, 0 to 2. Distance over speed gives the seconds
// between rows: 100 units at a speed of 50 make 2 s. The counter starts at a full gap, so the
// first row comes with the first update.
void SnowMan::startRollingBall()
{
    _curBallMap = &ballMaps[_curAttackData->countI];
    _gapCounter = _curGap = _curAttackData->gapTimeF / _curAttackData->timeF;
    _counter = 0;
    snowMan->play(ATTACK1);
}

// Called by the attack animation through attack1Handler; no row comes before that.
void SnowMan::onAttack1()
{
    addUpdate(&SnowMan::rollingBallUpdate);
    game().shakeCamera(0.3f, 50, 80, 90);
    audio().play(shakeAudio);
}

void SnowMan::rollingBallUpdate()
{
    if (_counter < ROWS) {
        _gapCounter += deltaTime();
        if (_gapCounter > _curGap) {
            // Taking off the gap, instead of resetting to 0, carries a late frame's surplus over
            // to the next row.
            _gapCounter -= _curGap;
            spawnRow(_counter++);
        }
    }
    ballList.forEachActive([](SnowManBall& ball) { hero().checkHitDis(ball.tf->worldPosition(), BALL_REACH); });
    if (_counter == ROWS && ballList.activeCount() == 0) {
        // Removed before onRoundEnd(), so that a round started from there could add it again
        // without losing it.
        _curUpdateHandler.remove(&SnowMan::rollingBallUpdate);
        onRoundEnd();
    }
}

void SnowMan::spawnRow(int row)
{
    bool isFirst = true;
    for (int column = 0; column < COLUMNS; ++column) {
        if ((*_curBallMap)[row][column] == 0)
            continue;
        SnowManBall& ball = GetBall();
        // Only the row's first ball plays the landing sound. The flag is set on every ball, since
        // pooled ones keep their old value.
        ball.isHeard = std::exchange(isFirst, false);
        ball.show({float(column) * Setting::gridSize, APPEAR_Y}, LANDING_Y, _curAttackData->timeF);
    }
}

SnowManBall& SnowMan::GetBall()
{
    return ballList.takeFirst([this]() -> SnowManBall& { return root->addChild("rolling ball").add<SnowManBall>(); });
}
