#pragma once

#include "board/GameController.h"
#include "bosses/BossSetting.h"

class CharacterAnimation;

/// What all bosses share: hit points, phases, and the one chain of rounds.
///
/// A round is startRound, the boss's playRound, and sooner or later onRoundEnd, which leads to the next. Whatever
/// carries a round on, or ends it, must be one of its steps: step(), runStep(), ownStep() or stepAfter(). A round's
/// steps are dropped when it ends or is interrupted, and at the hero's or the boss's death, so nothing left over can
/// end or start another. Pieces that play on after their round use plain tweens and routines.
///
/// Everything that a boss spawns goes under `root`, and is destroyed with it.
class BossBase : public Component {
public:
    Object* root = nullptr; ///< The boss's parent, in the board's space.
    Object* tf = nullptr;
    CharacterAnimation* ani = nullptr; ///< Only the default hurt flash and death use it.
    /// Its death outlasts the collection of its coins, and ends in BossController::clearCurBoss.
    bool removesItself = false;

    int hp() const { return _hp; }
    const BossSetting& bossData() const { return _bossData; }
    /// Where a boss rests on the current board, in the board's space.
    static Vec2 restingPlace();
    /// Null before the first round.
    const BossAttackData* curAttackData() const { return _curAttackData; }
    int roundCount() const { return _roundCount; }
    /// From the end of the entrance until the death begins.
    bool isFighting() const { return _isFighting; }

    // The encounter calls these; they keep the chain sound and then tell the boss.

    void setUp(Object& stage, const BossSetting& setUpData);
    void beginFight();
    void heroDied();
    void heroRevived();

    /// The boss loses a hit point. True when that was its last.
    virtual bool hurt();
    /// The boss is about to be destroyed with everything under `root`.
    virtual void clear() {}
    virtual void onPrinceMoveComplete(Cell /*loc*/) {}
    /// The hero bumped into that cell.
    virtual void unableMove(Cell /*unablePos*/) {}

    // The chain of rounds

    /// Does nothing while a round is open, before the fight, while the hero is dead, or after the boss's death.
    void startRound();
    /// Closes the open round and picks the next attack. Does nothing when none is open, which a death leaves so
    /// unless the round outlives the hero.
    void onRoundEnd();
    /// Drops the steps so far, as a phase change that cuts an attack short must. The next onRoundEnd goes on from here.
    void interruptRound();

    /// Wraps a callback so that it does nothing once the current steps are dropped.
    Action step(Action action);
    RoutineHandle runStep(Routine routine);
    RoutineHandle stepAfter(float delay, Action action);
    /// The tween is killed when the current steps are dropped.
    Tween ownStep(Tween tween);

protected:
    /// Overrides call this first. The boss's object is still hidden.
    virtual void init();
    /// The entrance is over and the hero lives.
    virtual void showBoss() { startRound(); }
    /// Plays the attack `_curAttackData`.
    virtual void playRound() = 0;
    /// Between two rounds; must lead to startRound.
    virtual void afterRound() { startRound(); }
    virtual void hurtAni();
    /// A new phase has begun. Unless the boss interrupts it, the running attack plays to its end.
    virtual void statusTransfer() {}
    virtual void onHeroDead() {}
    /// True when the round under way goes on through the hero's death. Its steps are dropped all the same, but its
    /// end still moves on to the next attack; the next round waits for the revive.
    virtual bool roundOutlivesHero() const { return false; }
    /// Must clear away the interrupted attack and lead to startRound.
    virtual void onContinue() { startRound(); }
    /// For a boss whose phase change cuts the running attack short: a phase that began before the hero's death starts
    /// with the next round, and not after the attack that it cut short is played again.
    void takePendingPhase();
    /// Must call GameController::onBossDead, and bossDeadEnd when the death has played.
    virtual void dead();

    /// Runs `attack` when the round's rest is over, or at once if it has none. True when there is a rest.
    bool restBefore(Action attack);
    /// Moves the boss, as a step of the round, in place of any move under way.
    Tween flyTo(Vec2 place, float time);
    /// Four blinks of these sprites; a new flash replaces a running one.
    void flash(const std::vector<SpriteRenderer*>& parts);
    /// Centred above the board.
    Vec2 home() const { return {float(maxX) * 0.5f * Setting::gridSize, topY}; }

    BossSetting _bossData;
    BossAttackData* _curAttackData = nullptr;
    int _hp = 0;
    int statusIdx = 0;
    int attackIdx = 0;
    int attackStartIdx = 0;
    Vec2i nextHPAndIdx{0}; ///< The current phase's pair.
    int isNewStatus = -1;  ///< The first attack of a phase that has begun but not yet played, or -1.
    float bottomY = 0;
    float topY = 0;
    int maxX = 0;
    int maxY = 0;
    Tween _colorTweener;
    Tween _tweener; ///< The boss's move.

private:
    bool canAttack() const;
    void dropSteps();
    void enterPhase(int index, int firstAttack);
    void pickNextAttack();
    BossAttackData& attackAt(int index) { return _bossData._dataList.at(std::size_t(index)); }

    std::vector<RoutineHandle> _stepRoutines;
    std::vector<Tween> _stepTweens;
    unsigned _stepGeneration = 0;
    int _roundCount = 0;
    bool _isRoundOpen = false;
    bool _isFighting = false;
};
