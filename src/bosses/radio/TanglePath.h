#pragma once

#include "bosses/BossSetting.h"

class TangleTile;

/// One entry of the tangle's path.
struct TangleData {
    Cell loc{0};
    float delay = 0;    ///< From the entry before until this one is shown.
    bool isRed = false; ///< It has a sign, which lets the hero pass only every other second.

    TangleTile* tile = nullptr; ///< While it is shown.
    float life = -1;
    bool isMiss = false; ///< It has failed, and hurts when it runs out.
    bool isComplete = false;

    bool isAlive() const { return life > 0; }
    bool awaitsStep() const { return isAlive() && !isMiss && !isComplete; }
};

/// A random walk from `start`: the attack's `countI` entries, and one more for the boss star.
std::vector<TangleData> layTanglePath(Cell start, const BossAttackData& attack,
                                      const Config::BoolFunc<Cell>& isOnBoard);

/// The entry that a step on to `loc` is judged against: the oldest that awaits a step there, or else any that is still
/// shown there. Null off the path.
TangleData* entryToJudge(std::vector<TangleData>& path, Cell loc);
