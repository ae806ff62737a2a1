#pragma once

#include "board/hazards/HandlerChain.h"
#include "bosses/BossBase.h"
#include "bosses/snowman/SnowBall.h"
#include "bosses/snowman/SnowManBall.h"
#include "bosses/snowman/SnowManCrossBall.h"
#include "bosses/snowman/SnowManRig.h"
#include "framework/OwnedPool.h"

struct BossKind;

/// Sergeant Slush, the boss of the snowy village. He rolls rows of spiked snowballs down the board, lobs eggs that
/// hatch turkeys, and throws balls that split four ways.
class SnowMan : public BossBase, public common::ITimerEvent {
public:
    static constexpr std::string_view IDLE = "idle";
    static constexpr std::string_view ATTACK1 = "attack1";
    static constexpr std::string_view ATTACK2 = "attack2";
    static constexpr std::string_view ATTACK3 = "attack3";
    static constexpr std::string_view DEAD = "dead";

    static constexpr Vec2 POST{74, 147}; ///< Where he stands: on the board's top edge.
    static constexpr int PATTERNS = 3;
    static constexpr int ROWS = 5;
    static constexpr int COLUMNS = 5;
    using BallMap = int[ROWS][COLUMNS];
    /// 1 is a ball. The rows come in this order.
    static constexpr BallMap ballMaps[PATTERNS] = {
        {{1, 0, 0, 0, 1}, {0, 1, 0, 1, 1}, {0, 0, 1, 0, 1}, {1, 0, 0, 1, 1}, {0, 1, 0, 0, 1}},
        {{1, 1, 0, 0, 1}, {0, 0, 1, 1, 1}, {1, 1, 1, 0, 0}, {1, 0, 0, 1, 1}, {0, 1, 0, 1, 1}},
        {{0, 1, 1, 1, 1}, {1, 1, 1, 0, 1}, {1, 0, 1, 1, 1}, {1, 1, 1, 1, 0}, {1, 1, 0, 1, 1}},
    };

    Animator* snowMan = nullptr;
    SnowManAni* snowManAni = nullptr;
    OwnedPool<SnowManBall> ballList;
    OwnedPool<SnowBall> snowballList;
    OwnedPool<SnowManCrossBall> crossballList;

    void awake() override;
    void onUpdate() override { _curUpdateHandler.run(*this); }
    void onPrinceMoveComplete(Cell loc) override;

protected:
    void init() override;
    void playRound() override;
    void hurtAni() override;
    void onHeroDead() override;
    void dead() override;

private:
    void onAction();
    void addUpdate(HandlerChain<SnowMan>::Handler update);
    void wear(const MaterialPtr& material);
    Routine flinch();
    Routine melt();

    // RollBallAttack.cpp
    void startRollingBall();
    void onAttack1();
    void rollingBallUpdate();
    void spawnRow(int row);
    SnowManBall& GetBall();

    // SnowBallAttack.cpp
    void startSnowBall();
    Routine throwSnowBalls();
    void snowBallUpdate();
    SnowBall& GetSnowBall();

    // CrossBallAttack.cpp
    void startCrossBall();
    Routine throwCrossBalls();
    void onThrowBall();
    void crossBallUpdate();
    SnowManCrossBall& GetCrossBall();

    SnowManRig _rig;
    std::vector<SpriteRenderer*> curSprRenders;
    MaterialPtr hurtMat;
    MaterialPtr defaultMat; ///< Plain until he melts.
    const AudioClip* shakeAudio = nullptr;
    RoutineHandle _hurtRoutine;
    /// The eggs' and the cross balls' updates stay in it after their round, for what is still on the board.
    HandlerChain<SnowMan> _curUpdateHandler;

    const BallMap* _curBallMap = nullptr;
    float _curGap = 0; ///< Seconds between two rows.
    float _gapCounter = 0;
    int _counter = 0; ///< Rows so far.

    std::vector<int> snowBallDesIdx; ///< Into the board's spawn cells.
    int snowBallIdxCounter = 0;      ///< Eggs thrown in this round.

    SnowManCrossBall* _curCrossBall = nullptr; ///< The one in his hand.
};

BossKind snowmanKind();
