/*
 * Turns the boss name in a level into a checked BossTemplate. loadBoss() finds the kind, loads the
 * data file of the same name and passes both to readBoss(), which parses the set-up before it runs
 * the kind's optional checks on it.
 */
#include "bosses/BossCatalog.h"

#include "board/MapData.h"
#include "framework/Data.h"

const BossKind* findBossKind(std::string_view name)
{
    // Built on the first call and kept until the program ends, so the returned pointers stay
    // valid.
    static const std::vector<BossKind> KINDS{dogKind(),   flowerKind(),    clownKind(),  consoleKind(),
                                             radioKind(), halloweenKind(), snowmanKind()};
    for (const BossKind& kind : KINDS)
        if (kind.name == name)
            return &kind;
    return nullptr;
}

std::vector<std::pair<Data, const BossAttackData&>> attackEntries(const Data& data, const BossSetting& setting)
{
    std::vector<std::pair<Data, const BossAttackData&>> entries;
    for (const Data& entry : data["attacks"].items())
        entries.emplace_back(entry, setting._dataList[entries.size()]);
    return entries;
}

BossTemplate readBoss(const BossKind& kind, const Data& data, const MapData& level)
{
    BossTemplate boss{kind, BossSetting::read(data, kind.attacks)};
    data["hp"].require(boss.setting.hp == level.bossHP, "must equal the level's bossHP");
    if (kind.check)
        kind.check(data, boss.setting, level);
    if (kind.checkAttack)
        for (const auto& [entry, attack] : attackEntries(data, boss.setting))
            kind.checkAttack(entry, attack, level);
    return boss;
}

std::shared_ptr<const BossTemplate> loadBoss(const Data& name, const MapData& level)
{
    const BossKind* kind = findBossKind(name.asString());
    name.require(kind, "names no boss");
    return std::make_shared<BossTemplate>(readBoss(*kind, Data::load("Data/bosses/" + name.asString()), level));
}
