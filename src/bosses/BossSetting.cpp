/*
 * Reads a boss's set-up and refuses one that the round logic couldn't play. The hit points and
 * attacks are read before the phase table, because readPhases() checks each pair against both. The
 * coin arc, the sounds and the scale follow.
 */
#include "bosses/BossSetting.h"

#include "framework/Data.h"

#include <algorithm>

namespace {

BossAttackData readAttack(const Data& data, std::span<const AttackType> attacks)
{
    constexpr int MOST = 1000;
    BossAttackData attack;
    // The position in the name list becomes the enum value, so both must keep the same order.
    attack.attackType = AttackType(data["attackType"].asIndex(Config::attackTypeNames()));
    data["attackType"].require(std::ranges::count(attacks, attack.attackType) > 0, "is not an attack of this boss");
    data.read("timeF", attack.timeF, 0, MOST);
    data.read("gapTimeF", attack.gapTimeF, 0, MOST);
    // These two attacks take a pattern for each side of the board, or -1 for none.
    const int least = attack.attackType == AttackType::Music || attack.attackType == AttackType::Rap ? -1 : 0;
    data.read("countI", attack.countI, least, MOST);
    data.read("gapI", attack.gapI, least, MOST);
    data.read("restTime", attack.restTime, 0, MOST);
    data.read("doubleDelay", attack.doubleDelay, 0, MOST);
    data.read("isLoop", attack.isLoop);
    data.read("valInt", attack.valInt, 0, MOST);
    return attack;
}

// `end` is exclusive. An opener that doesn't loop is skipped when the phase wraps, so with no
// second attack the index would leave the phase.
void checkPhase(const Data& where, const BossSetting& boss, int first, int end)
{
    where.require(end > first && end <= std::ssize(boss._dataList), "must leave every phase at least one attack");
    where.require(boss._dataList[std::size_t(first)].isLoop || end - first >= 2,
                  "must give a phase whose opener does not loop a second attack");
}

void readPhases(const Data& table, BossSetting& boss)
{
    // Starting from full hit points makes the first pair lie below them. With 10 hit points, 7
    // attacks and the pairs {6, 2} and {3, 4}, the phases cover attacks 0-1, 2-3 and 4-6.
    Vec2i last{boss.hp, 0};
    for (const Data& entry : table.items()) {
        const Vec2i phase = entry.asVec2i();
        entry.require(phase.x < last.x, "must have fewer hit points than the phase before");
        checkPhase(entry, boss, last.y, phase.y);
        boss.hpAndActionIdx.push_back(last = phase);
    }
    // A last pair at 0 or below lasts until the boss dies, so no further phase needs attacks.
    if (last.x > 0)
        checkPhase(table, boss, last.y, int(boss._dataList.size()));
}

} // namespace

BossSetting BossSetting::read(const Data& data, std::span<const AttackType> attacks)
{
    BossSetting boss;
    boss.hp = data["hp"].asInt(1, 1000);
    for (const Data& entry : data["attacks"].items())
        boss._dataList.push_back(readAttack(entry, attacks));
    readPhases(data["hpAndActionIdx"], boss);
    data.read("coinTopY", boss.coinTopY, 1, 1000);
    // The bottom can't exceed the top, which is at least 1; this keeps the divisor in
    // BossController::tossCoin() positive.
    data.read("coinBottomY", boss.coinBottomY, -1000, boss.coinTopY);
    boss.dramaAudio = data["dramaAudio"].asClip();
    if (data.has("fightAudio"))
        boss.fightAudio = data["fightAudio"].asClip();
    if (data.has("localScale"))
        boss.localScale = data["localScale"].asVec2(0.1f, 10);
    return boss;
}
