/*
 * Describes the snowman as a BossKind: how to build him and his entrance, which attacks he has,
 * and how to check a level's data for him. The check looks at the level's background and width
 * first, and then at each attack's entry, by the fields that its type uses.
 */
#include "board/MapData.h"
#include "bosses/BossCatalog.h"
#include "bosses/snowman/SnowMan.h"
#include "bosses/snowman/SnowManDrama.h"
#include "framework/Data.h"

#include <algorithm>

namespace {

Object& buildSnowMan(Object& parent)
{
    return parent.addChild("SnowMan").add<SnowMan>().object();
}

/// He never lifts a level's restriction, so his eggs have only the cells inside it.
auto openCells(const MapData& level)
{
    return std::ranges::count_if(
        level.grids, [&](Cell cell) { return !level.restrictBeforeBoss || level.isInRestrictedArea(cell); });
}

void checkAttack(const Data& entry, const BossAttackData& attack, const MapData& level)
{
    entry.require(attack.timeF > 0, "needs a speed, timeF, above 0");
    if (attack.attackType == AttackType::RollBall) {
        entry.require(attack.countI < SnowMan::PATTERNS, "needs a pattern, countI, of 0 to 2");
    } else if (attack.attackType == AttackType::SnowBall) {
        // As many eggs as open cells will still do: with 9 open cells, 9 pass and 10 fail.
        entry.require(attack.valInt <= openCells(level), "has more eggs, valInt, than the board has open cells");
        entry.require(attack.doubleDelay < SnowBall::DIGITS, "needs a countdown, doubleDelay, of one digit");
    } else {
        // Of the types that snowmanKind lists, only CrossBall comes here.
        entry.require(attack.countI >= 1, "needs at least one throw, countI");
    }
}

void check(const Data& data, const BossSetting& setUp, const MapData& level)
{
    data.require(level.mapBg == "village", "needs the village as its level's background");
    // max.x is the index of the last column, so a 4 means five columns.
    data.require(level.max.x + 1 == SnowMan::COLUMNS, "needs a board five cells wide");
    for (const auto& [entry, attack] : attackEntries(data, setUp))
        checkAttack(entry, attack, level);
}

} // namespace

BossKind snowmanKind()
{
    return {.name = "snowman",
            .className = "SnowMan",
            .boss = buildSnowMan,
            .entrance = snowManEntrance,
            .attacks = {AttackType::RollBall, AttackType::SnowBall, AttackType::CrossBall},
            .check = check};
}
