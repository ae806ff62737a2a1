/*
 * Describes the clown boss to the catalog: its name, the functions that build the boss and its
 * entrance, the attacks it knows and a check of their data.
 */
#include "board/MapData.h"
#include "bosses/BossCatalog.h"
#include "bosses/clown/ClownBall.h"
#include "bosses/clown/ClownGroup.h"
#include "framework/Data.h"

namespace {

constexpr float SHORTEST_ROLL_GAP = 0.2f; // the hand must let go of one before it winds up for the next

void checkAttack(const Data& entry, const BossAttackData& attack, const MapData& level)
{
    switch (attack.attackType) {
    case AttackType::ClownPoker:
        // Rows count from 0, so a max.y of 1 means two rows.
        entry.require(level.max.y >= 1, "needs a board with a row for each hand");
        return entry.require(attack.countI <= 2, "needs a countI of 0 (right hand), 1 (left hand) or 2 (both)");
    case AttackType::ClownRoll:
        return entry.require(attack.gapTimeF >= SHORTEST_ROLL_GAP, "needs a gapTimeF of 0.2 or more");
    // Strictly more, as a bounce spends SQUASH_TIME on the ground and needs time left to move.
    case AttackType::ClowBall: return entry.require(attack.timeF > ClownBall::SQUASH_TIME, "needs a timeF above 0.2");
    // CallSelf and Avatar have no limits to check.
    default: return;
    }
}

} // namespace

BossKind clownKind()
{
    return {.name = "clown",
            .className = "ClownGroup",
            .boss = addClownGroup,
            .entrance = addClownEntrance,
            .attacks = {AttackType::ClownPoker, AttackType::ClownRoll, AttackType::ClowBall, AttackType::CallSelf,
                        AttackType::Avatar},
            .checkAttack = checkAttack};
}
