/*
 * Describes the boss to the catalogue and checks its level data. `checkAttack` judges one attack
 * by itself, while `check` judges the phases as a whole, with `findWitchPhase` to split the attack
 * list between the two bodies.
 */
#include "board/MapData.h"
#include "bosses/BossCatalog.h"
#include "bosses/halloween/Halloween.h"
#include "bosses/halloween/HalloweenDrama.h"
#include "bosses/halloween/WitchPumpkin.h"
#include "framework/Data.h"

namespace {

void checkAttack(const Data& entry, const BossAttackData& attack, const MapData& level)
{
    // The last column and row, counted from 0, hence the + 1 where a count is compared: max.x 5
    // allows up to 6 spiders.
    const Cell max = level.max;
    entry.require(attack.timeF > 0, "must have a timeF above 0");
    switch (attack.attackType) {
    case AttackType::Bone:
        return entry.require(attack.countI <= max.y + 1, "must not send more rows of bones than the board has rows");
    case AttackType::CallGoust: return entry.require(attack.gapTimeF > 0, "must give its ghost a speed (gapTimeF)");
    case AttackType::pumpkin:
        entry.require(max.y + 1 >= WitchPumpkin::ROWS, "needs a board of three rows or more");
        entry.require(attack.gapTimeF > WitchPumpkin::CHARGE_TIME, "must leave a pumpkin time to shoot (gapTimeF)");
        return entry.require(attack.doubleDelay > 0, "must give the shots a speed (doubleDelay)");
    case AttackType::callSpider:
        return entry.require(attack.countI >= 1 && attack.countI <= max.x + 1,
                             "must have at least one spider, and at most one for each column");
    default: return;
    }
}

void check(const Data& data, const BossSetting& setUp, const MapData& level)
{
    data.require(level.max.x + level.max.y <= GhostSearch::REACH, "the board is too large for the ghosts' search");
    const auto witchPhase = findWitchPhase(setUp);
    // The loop below reads `witchPhase` without a test of its own, so this has to come first.
    data["hpAndActionIdx"].require(witchPhase && witchPhase->x > 0, "must have a phase for the witch");

    // Each attack must suit its side of the split: with y 3, entries 0 to 2 must be the ghost's,
    // and those from 3 on the witch's.
    for (int index = 0; const auto& [entry, attack] : attackEntries(data, setUp))
        entry.require(isWitchAttack(attack.attackType) == (index++ >= witchPhase->y),
                      "is not an attack of the body that fights in its phase");
}

} // namespace

std::optional<Vec2i> findWitchPhase(const BossSetting& setUp)
{
    // A pair whose index lies past the end of the list is skipped. With the attacks Bone, Head,
    // pumpkin and the pairs {30, 0} and {12, 2}, the result is {12, 2}.
    for (const Vec2i pair : setUp.hpAndActionIdx)
        if (pair.y < std::ssize(setUp._dataList) && isWitchAttack(setUp._dataList[std::size_t(pair.y)].attackType))
            return pair;
    return std::nullopt;
}

BossKind halloweenKind()
{
    using enum AttackType;
    return {.name = "halloween",
            .className = "Halloween",
            .boss = addBoss<Halloween>,
            .entrance = halloween::addGhostEntrance,
            .attacks = {Bone, Head, CallGoust, pumpkin, callBat, callSpider},
            .check = check,
            .checkAttack = checkAttack};
}
