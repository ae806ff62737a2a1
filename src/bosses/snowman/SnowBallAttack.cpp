// Eggs fall on different cells, count down and hatch turkeys. The hero can kick them on, or off the board.
// valInt: the eggs. gapTimeF: the time between two. doubleDelay: the countdown. countI, timeF: a turkey's cells and
// speed.

#include "board/MapGenerator.h"
#include "bosses/snowman/SnowMan.h"
#include "engine/motion/Animator.h"
#include "services/AudioController.h"

#include <algorithm>

namespace {

/// As the count of thrown eggs, it keeps the update from ending another round while the last turkeys walk.
constexpr int ROUND_OVER = -999;

} // namespace

void SnowMan::startSnowBall()
{
    addUpdate(&SnowMan::snowBallUpdate);
    const int cells = int(board().sortedMapList.size());
    snowBallDesIdx.clear();
    for (int i = 0; i < _curAttackData->valInt; ++i) {
        int index = rng().range(0, cells);
        while (std::ranges::count(snowBallDesIdx, index) > 0)
            index = (index + 1) % cells;
        snowBallDesIdx.push_back(index);
    }
    snowMan->play(ATTACK3);
    audio().play("snowman/laugh");
    runStep(throwSnowBalls());
}

Routine SnowMan::throwSnowBalls()
{
    const BossAttackData& attack = *_curAttackData;
    snowBallIdxCounter = 0;
    for (const int index : snowBallDesIdx) {
        ++snowBallIdxCounter;
        const Cell target = board().sortedMapList[std::size_t(index)]->location;
        GetSnowBall().drop(target, attack.doubleDelay, attack.countI, attack.timeF);
        co_await seconds(attack.gapTimeF);
    }
}

void SnowMan::snowBallUpdate()
{
    bool allExploded = true;
    for (SnowBall& egg : snowballList) {
        egg.onUpdate();
        allExploded &= egg.exploded();
    }
    if (allExploded && snowBallIdxCounter >= std::ssize(snowBallDesIdx)) {
        snowBallIdxCounter = ROUND_OVER;
        onRoundEnd();
    }
}

void SnowMan::onPrinceMoveComplete(Cell loc)
{
    if (!_curAttackData || _curAttackData->attackType != AttackType::SnowBall)
        return;
    for (SnowBall& egg : snowballList)
        egg.onPrinceMoveComplete(loc);
}

SnowBall& SnowMan::GetSnowBall()
{
    return snowballList.takeFirst([this]() -> SnowBall& { return root->addChild("egg").add<SnowBall>(); });
}
