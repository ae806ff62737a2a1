#pragma once

#include "framework/Config.h"

class Data;

/// One round of a fight. Each attack gives the numbers a meaning of its own.
struct BossAttackData {
    AttackType attackType = AttackType::None;
    float timeF = 0;
    float gapTimeF = 0;
    int countI = 0;
    int gapI = 0;
    float restTime = 0; ///< Seconds of idling before the attack.
    float doubleDelay = 0;
    bool isLoop = true; ///< False on a phase's first attack: it opens the phase and never comes again.
    int loopCount = 0;
    int valInt = 0;
};

/// A boss's set-up: assets/data/bosses.
struct BossSetting {
    int hp = 0;
    /// A pair for each phase: it lasts while the hit points are above x, and its attacks end before index y. One more
    /// phase follows the last pair, with the rest of the attacks.
    std::vector<Vec2i> hpAndActionIdx;
    std::vector<BossAttackData> _dataList;
    float coinTopY = 40; ///< The coin shower's arc, from the boss.
    float coinBottomY = -80;
    const AudioClip* dramaAudio = nullptr;
    const AudioClip* fightAudio = nullptr;
    Vec2 localScale{1};

    /// Throws DataError for a broken phase table, or for an attack that is not among `attacks`.
    static BossSetting read(const Data& data, std::span<const AttackType> attacks);
};
