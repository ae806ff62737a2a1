#pragma once

#include "framework/SpriteAnimation.h"
#include "hero/BonusSetting.h"

#include <deque>

class EdgeShiny;

/// An item on the board, and later the effect that it starts.
struct BonusRunningData {
    const BonusData* data = nullptr;
    bool isWarning = false; ///< The item, or later the effect, has begun to blink.

    Object* tf = nullptr; ///< The item; null for an effect that had none.
    SpriteRenderer* spr = nullptr;
    Cell loc{0};
    float existTime = 0;

    float effectTime = 0;
    SpriteAnimation* statusAni = nullptr;       ///< The icon on the hero.
    SpriteAnimation* shadowStatusAni = nullptr; ///< The icon on the mirror avatar.
    Tween statusTweener, shadowStatusTweener;
    Action cancelBuffHandler;
};

/// Drops an item every few stars, applies what the hero takes, and times the effects.
class BonusController : public Component {
public:
    using BonusType = ::BonusType;

    void awake() override;

    // Items (BonusController.cpp)

    void init();
    void onUpdate();
    void onEatStar();
    void checkEat(Cell pos);
    /// Takes away the items whose cell has crumbled.
    void onReduce();
    void clear();
    /// No more drops in this level.
    void pause() { _paused = true; }
    void buffOnly() { _buffOnly = true; }
    /// From now on the kinds that change bullets do nothing.
    void onBossShow() { _deleteCoinTransfer = true; }
    /// A blank record, which onEat takes back.
    BonusRunningData& getRunningData();
    const std::vector<BonusRunningData*>& items() const { return bonuses; }

    // Effects (BonusEffects.cpp)

    /// Applies the record's kind, at its bought level.
    void onEat(BonusRunningData& b) { apply(b, b.data->value()); }
    /// A shield for that many seconds.
    void strong(int strongVal);
    /// Ends every effect and grants a short shield.
    void recover();
    virtual Routine showCoinAni(int count, Vec2 buffPos);
    /// Null unless that kind's effect is running.
    BonusRunningData* runningEffect(BonusType type) const;

private:
    const BonusData* drawKind() const;
    void drop(const BonusData& kind, Cell cell);
    void existCount();
    BonusRunningData& removeItem(std::size_t index);
    void recycle(BonusRunningData& b) { gbg.push_back(&b); }

    void apply(BonusRunningData& b, float value);
    void startEffect(BonusRunningData& b, float value);
    void renewEffect(BonusRunningData& running, float value);
    void effectiveCount();
    /// Also takes it off the list of effects.
    void onBuffEnd(BonusRunningData& b);
    void endEffect(BonusType type);
    void endAllEffects();
    void startEdgePulse();
    void stopEdgePulse();

    EdgeShiny* edgeShiny = nullptr;
    Tween edgeTweener;
    int _gapCount = 0; ///< Stars since the last drop, also across levels.
    bool _paused = false;
    bool _buffOnly = false;
    bool _deleteCoinTransfer = false;

    std::deque<BonusRunningData> _records;
    std::vector<BonusRunningData*> bonuses; ///< The items on the board.
    std::vector<BonusRunningData*> effects;
    std::vector<BonusRunningData*> gbg; ///< Free records.
};
