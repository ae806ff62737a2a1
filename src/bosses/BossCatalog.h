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
    /// Refuses, through `data`, a set-up or a board that this boss's attacks can't work with.
    void (*check)(const Data& data, const BossSetting& setting, const MapData& level);
};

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
