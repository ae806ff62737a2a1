#pragma once

#include "bosses/BossSetting.h"

struct MapData;

/// What the game must know to stage one of the bosses.
struct BossKind {
    std::string_view name; ///< Of its set-up in assets/data/bosses, and of its art in assets/art/bosses.
    std::string_view className;
    Template boss;     ///< Has the BossBase on its root.
    Template entrance; ///< Has the Drama on its root, which is centred on the screen.
    std::vector<AttackType> attacks;
    /// Refuses, through `data`, a set-up or a board that this boss can't work with as a whole. Optional.
    void (*check)(const Data& data, const BossSetting& setting, const MapData& level) = nullptr;
    /// The same for each of its attacks. Optional.
    void (*checkAttack)(const Data& entry, const BossAttackData& attack, const MapData& level) = nullptr;
};

/// The template of a boss that builds its own figure.
template <class Boss>
Object& addBoss(Object& parent)
{
    return parent.addChild("boss").add<Boss>().object();
}

// Each is defined in its boss's folder, in the file named after it.
BossKind dogKind();
BossKind flowerKind();
BossKind clownKind();
BossKind consoleKind();
BossKind radioKind();
BossKind halloweenKind();
BossKind snowmanKind();

struct BossTemplate {
    BossKind kind;
    BossSetting setting;
};

/// For a kind's `check`: each attack of the set-up, with the entry of the file that it was read from.
std::vector<std::pair<Data, const BossAttackData&>> attackEntries(const Data& data, const BossSetting& setting);

/// Null for an unknown name.
const BossKind* findBossKind(std::string_view name);
/// Throws DataError.
BossTemplate readBoss(const BossKind& kind, const Data& data, const MapData& level);
/// `name` is the level's field that names the boss.
std::shared_ptr<const BossTemplate> loadBoss(const Data& name, const MapData& level);
