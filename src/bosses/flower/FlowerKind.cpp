/*
 * Describes this boss to the catalogue: its name, how to build it and its entrance, the attacks it
 * knows, and the check on their data.
 */
#include "board/MapData.h"
#include "bosses/BossCatalog.h"
#include "bosses/flower/Flowey.h"
#include "framework/Data.h"

namespace {

// For flowers, countI is the number of cells spared, so it must be below the cell count. The
// others use timeF as a speed or a duration.
void checkAttack(const Data& entry, const BossAttackData& attack, const MapData& level)
{
    entry.require(attack.countI >= 1, "needs a countI of 1 or more");
    if (attack.attackType == AttackType::Flower)
        entry.require(attack.countI < std::ssize(level.grids), "must leave a cell for a flower");
    else
        entry.require(attack.timeF > 0, "needs a timeF above 0");
}

} // namespace

BossKind flowerKind()
{
    return {.name = "flower",
            .className = "Flowey",
            .boss = addBoss<Flowey>,
            .entrance = addFlowerEntrance,
            .attacks = {AttackType::Flower, AttackType::Whip, AttackType::Drop},
            .checkAttack = checkAttack};
}
