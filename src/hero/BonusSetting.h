#pragma once

#include "framework/Engine.h"

class Data;

enum class BonusType { Mask, CoinTransfer, Heart, Box, Frozen, BulletSpeedUp, BulletPowerUp, Null = 99 };

/// One kind of bonus.
struct BonusData {
    std::string bonusName; ///< Text keys. The two descriptions take a level's value.
    std::string intro;
    std::string nextIntro;
    BonusType _type = BonusType::Null;
    float rate = 1;                 ///< Its weight among the good kinds, or among the bad.
    std::vector<float> levelAndVal; ///< Seconds of effect, or a Box's coins, at each level.
    std::vector<int> levelAndCost;  ///< The price of the step up from each level.
    bool isBenefit = true;
    bool showOnBoss = true;

    const Sprite* icon = nullptr; ///< On the upgrade screen, and as the item on the board.
    Color eatColor = WHITE;       ///< Of the sparks where it is taken.
    Frames effectSprs;            ///< The status icon on the hero, if the kind has one.
    Frames endSprs;               ///< Played once when frost ends.
    Vec2 statusOffset{0};
    float statusWarning = -1; ///< The status icon blinks for this many seconds before the end.

    int id = 0;
    int level = 0;
    float actualRate = 0; ///< Cumulative thresholds of the draw, and of the draw during a boss fight.
    float actualBossRate = 0;
    float buffOnlyRate = 0; ///< Its share among the good kinds.

    int topLevel() const { return int(levelAndCost.size()); }
    /// At the bought level; 0 when there is none for it.
    float value() const { return level < std::ssize(levelAndVal) ? levelAndVal[std::size_t(level)] : 0; }
};

/// The kinds of bonus, from assets/data/bonuses.json, and the draw among them.
class BonusSetting : public Component {
public:
    std::vector<BonusData> bonusList; ///< Indexed by kind.

    void load(const Data& data);
    /// Takes the bought levels from the save.
    void init();
    /// Null when there is no such kind.
    BonusData* getBonusData(int type);
    BonusData* getBonusData(BonusType type) { return getBonusData(int(type)); }

    /// Sets the thresholds for the current role's luck. Call it before drawing.
    void calRate();
    /// Null when the draw falls where no kind has a share.
    BonusData* getRandomBuff() { return drawBy(&BonusData::actualRate); }
    BonusData* getRandomBuffOnBoss() { return drawBy(&BonusData::actualBossRate); }
    BonusData* getRandomBuffOnly() { return getRandomBuffOnBoss(); }

private:
    float totalRate(bool benefit, bool onBoss) const;
    BonusData* drawBy(float BonusData::*threshold);
};
