/*
 * Describes the dog for the boss catalogue and supplies the check that holds his attack data to
 * what his attacks can carry out.
 */
#include "board/MapData.h"
#include "bosses/BossCatalog.h"
#include "bosses/dog/Dog.h"
#include "framework/Data.h"

namespace {

void checkAttack(const Data& entry, const BossAttackData& attack, const MapData& level)
{
    entry.require(attack.countI >= 1, "needs a countI of 1 or more");
    // showLazer starts each sweep in another column than the last, which takes two of them.
    // pickBombCell draws from the number of cells less the throws made, which must stay above
    // zero.
    if (attack.attackType == AttackType::Lazer)
        entry.require(level.max.x >= 1, "needs a board of two columns or more");
    else if (attack.attackType == AttackType::Bomb)
        entry.require(attack.countI < std::ssize(level.grids), "must throw fewer bombs than there are cells");
    else
        entry.require(Dog::hasBonesFor(attack), "must keep at most three bones in the air");
}

} // namespace

BossKind dogKind()
{
    return {.name = "dog",
            .className = "Dog",
            .boss = addBoss<Dog>,
            .entrance = addDogEntrance,
            .attacks = {AttackType::Lazer, AttackType::Bomb, AttackType::Boomerang},
            .checkAttack = checkAttack};
}
