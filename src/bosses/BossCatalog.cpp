#include "bosses/BossCatalog.h"

#include "board/MapData.h"
#include "framework/Data.h"

const BossKind* findBossKind(std::string_view name)
{
    static const std::vector<BossKind> KINDS{dogKind(),   flowerKind(),    clownKind(),  consoleKind(),
                                             radioKind(), halloweenKind(), snowmanKind()};
    for (const BossKind& kind : KINDS)
        if (kind.name == name)
            return &kind;
    return nullptr;
}

BossTemplate readBoss(const BossKind& kind, const Data& data, const MapData& level)
{
    BossTemplate boss{kind, BossSetting::read(data, kind.attacks)};
    data["hp"].require(boss.setting.hp == level.bossHP, "must equal the level's bossHP");
    if (kind.check)
        kind.check(data, boss.setting, level);
    const std::vector<Data> entries = data["attacks"].items();
    for (std::size_t i = 0; kind.checkAttack && i < entries.size(); ++i)
        kind.checkAttack(entries[i], boss.setting._dataList[i], level);
    return boss;
}

std::shared_ptr<const BossTemplate> loadBoss(const Data& name, const MapData& level)
{
    const BossKind* kind = findBossKind(name.asString());
    name.require(kind, "names no boss");
    return std::make_shared<BossTemplate>(readBoss(*kind, Data::load("Data/bosses/" + name.asString()), level));
}
