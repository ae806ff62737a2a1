/*
 * Describes the console as a boss, and checks that a level suits its attacks. consoleKind() hands
 * out checkAttack(), which tests what the attacks have in common and then what the one at hand
 * needs of its numbers and its board.
 */
#include "board/MapData.h"
#include "bosses/BossCatalog.h"
#include "bosses/console/BeeTest.h"
#include "bosses/console/Console.h"
#include "bosses/console/GameBoy.h"
#include "framework/Data.h"

namespace {

constexpr int BEE_COLUMNS = 5; // as wide as the formations
constexpr int BEE_ROWS = 5;    // the console hovers over the top row, and the shots have their range

void checkBees(const Data& data, const BossAttackData& attack, const MapData& level)
{
    data.require(attack.gapTimeF > 0, "needs a gapTimeF above 0");
    data.require(attack.gapI <= BeeTest::BULLETS, "has a gapI above the number of a bee's bullets");
    // max.x is the last column, so five columns means a max.x of 4. The loop then turns the result
    // false at the first gap in row 0.
    bool hasBottomRow = level.max.x + 1 >= BEE_COLUMNS;
    for (int x = 0; x <= level.max.x; ++x)
        hasBottomRow = hasBottomRow && level.hasCell({x, 0});
    data.require(hasBottomRow, "needs a whole bottom row of five cells or more");
    data.require(level.max.y < BEE_ROWS, "needs a board of five rows at most, or the shots fall short");
}

void checkAttack(const Data& entry, const BossAttackData& attack, const MapData& level)
{
    // The dance divides by timeF to size its time bar.
    entry.require(attack.timeF > 0, "needs a timeF above 0");
    // Whatever is neither Russion nor Dance is checked as a bee attack, so a new type needs a
    // branch of its own. The dance needs a cell for each of its arrows.
    if (attack.attackType == AttackType::Russion)
        entry.require(level.mapScale * Setting::gridSize >= Russion::REACH,
                      "needs a larger mapScale, or a block hurts on the cells beside it");
    else if (attack.attackType == AttackType::Dance)
        entry.require(std::ssize(level.grids) >= GameBoy::STEPS && !level.restrictBeforeBoss,
                      "needs an unrestricted board of four cells or more");
    else
        checkBees(entry, attack, level);
}

} // namespace

BossKind consoleKind()
{
    return {.name = "console",
            .className = "GameBoy",
            .boss = addBoss<GameBoy>,
            .entrance = addConsoleEntrance,
            .attacks = {AttackType::Russion, AttackType::Dance, AttackType::Bee},
            .checkAttack = checkAttack};
}
