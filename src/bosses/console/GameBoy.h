#pragma once

#include "bosses/BossBase.h"
#include "bosses/console/DanceFloor.h"
#include "bosses/console/Russion.h"
#include "framework/OwnedPool.h"

class GameBoyAnimation;
class GameBoyBees;
class RobotDead;
class SpriteAnimation;

/// The console. Each round it draws a card that names one of its three games: falling pieces, a dance, or bees.
class GameBoy : public BossBase, public common::ITimerEvent {
public:
    static constexpr int STEPS = DanceFloor::STEPS;
    static constexpr Vec2 BAR_SIZE{74, 8};

    GameBoyAnimation* gameboyAni = nullptr;
    GameBoyBees* bee = nullptr;
    RobotDead* deadAni = nullptr;

    OwnedPool<Russion> russions;

    Object* arrowRoot = nullptr;
    Object* tipRoot = nullptr;
    std::array<SpriteRenderer*, STEPS> arrows{};    ///< On the floor, each with a rotation and a colour of its own.
    std::array<SpriteAnimation*, STEPS> arrowTip{}; ///< On the screen, in the order of the steps.
    SpriteAnimation* MISS = nullptr;

    void showDance();
    /// The cells of the arrows still to be stepped on, in order. Empty unless the dance is running.
    std::vector<Cell> stepsLeft() const;

    void awake() override;
    void onUpdate() override { fire(updateHandler); }
    void onPrinceMoveComplete(Cell loc) override;
    void clear() override;

private:
    // The rig (GameBoyRig.cpp)
    void buildTips();
    void buildFloor();

    // Rounds (GameBoy.cpp)
    void init() override;
    void showBoss() override;
    void playRound() override;
    void afterRound() override;
    void hurtAni() override;
    void statusTransfer() override;
    void onHeroDead() override;
    void onContinue() override;
    void dead() override;
    void choose();
    void chooseEnd();
    void showBees();
    void onBeeComplete();
    void stopAttack();
    void transformBackAndEndRound();

    // Falling pieces (RussionAttack.cpp)
    void russion();
    void generateRussion();
    Routine russionAttack();
    Russion& getRussion();
    void russionUpdate();
    bool dropRussions();
    void stopRussion();

    // The dance (DanceAttack.cpp)
    void layArrows();
    void resetTips();
    void setStepCount(int count);
    void listenForSteps();
    void checkStep(Cell loc);
    void onWrongStep();
    void onRightStep(SpriteRenderer& arrow);
    void playTip(const Frames& list, int frameRate, Action onComplete);
    void danceUpdate();
    void showTimeLeft();
    Routine flashScreen(Color color);
    Routine showWrong();
    Routine showAllRight();
    Routine onMiss();
    void hideDance();
    void stopDance();

    /// The running attack's hooks into every tick of play, and into every step of the hero.
    Action updateHandler;
    std::function<void(Cell)> moveCompleteHandler;

    SpriteAnimation* russionShiny = nullptr;
    Russion* _curRussion = nullptr; ///< Being drawn, so not falling yet.
    int attackCount = 0;
    float _russionTimeCount = 0;

    SpriteRenderer* screen = nullptr;
    SpriteRenderer* bar = nullptr;
    Object* _tipCursor = nullptr;
    Object* _missImpact = nullptr;
    Animator* stepOnEffect = nullptr;
    std::array<ParticleSystem*, STEPS> arrowSparcle{};
    ParticleSystem* missSparcle = nullptr;
    DanceFloor _floor;
    int _stepCount = 0;
    float _timeCount = 0;
    /// Not one of the round's steps: it plays on through a phase change, and through the death that it deals.
    RoutineHandle _missRoutine;
};
