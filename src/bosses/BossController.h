#pragma once

#include "framework/Config.h"

class BossBase;
class Icon;
struct BossTemplate;

/// A level's boss encounter: the entrance, the boss stars that wound the boss, its coins and its removal. Its object
/// lies in the board's space.
class BossController : public Component {
public:
    Icon* star = nullptr;
    /// The cells that a boss star may appear on; all when empty.
    Config::BoolFunc<Cell> generateCondition;

    void awake() override;
    void init();

    /// Null outside an encounter.
    BossBase* current() const { return _boss; }
    int starCount() const { return _starCount; }
    /// The cell of the boss star that can be eaten now.
    std::optional<Cell> eatableCell() const;

    void startBoss(const BossTemplate& boss, Template bossDrama);
    void onDramaEnd();
    void clearCurBoss();

    void unableMove(Cell unablePos);
    void onDead();
    void onContinue();
    void onBossDead();

    // Boss stars

    void startStarRound();
    virtual Routine generateStar();
    /// Tells the boss of the hero's step. True when that ate a boss star.
    bool checkEat(Cell pos);
    void checkWhenIconGenerate();
    void onEatComplete();
    /// Between these two no star comes, unless the boss places one with tangleTofinish.
    void onTangleStart();
    void onTangleEnd();
    void tangleTofinish(Cell pos);

    // Coins

    /// A coin every 0.1 s, for a little less than `duration`.
    void showCoin(float duration);
    virtual Routine showCoinAni(float duration);
    void onCollectCoin();

private:
    void beginFight();
    void eatStar();
    void tossCoin();

    BossBase* _boss = nullptr;
    Object* _stage = nullptr; ///< The boss and all that it spawns.
    Object* _dramaTf = nullptr;
    float starGap = 0;
    Cell starPos{0};
    RoutineHandle _starRoutine;
    RoutineHandle _coinRoutine;
    std::vector<Object*> coins;
    int _starCount = 0;
    bool _tangleStarted = false;
    bool _entranceOver = false;
    bool _fightBegun = false;
};
