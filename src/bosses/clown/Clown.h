#pragma once

#include "bosses/BossSetting.h"
#include "bosses/clown/ClownAnimation.h"
#include "framework/OwnedPool.h"

#include <unordered_map>

class CellMarks;
class ClownBall;
class ClownRoll;
class TvEffectTest;

/// One figure of the troupe.
///
/// Its attacks are jobs of its hands rather than steps of the round, since a hand may still be dealing or flying home
/// when the round is over. Whatever cuts a round short calls them all off through statusTransfer or onHeroDead, except
/// that rolls and balls go on being thrown at the hero's cell through its death, and then end the round; a revive or
/// the end of the game stops them.
class Clown : public Component, public common::ITimerEvent {
public:
    Object* tf = nullptr;
    Animator* headAni = nullptr;
    ClownHeadAnimation* headAnimation = nullptr;
    ClownHeadAnimation* hatAnimation = nullptr;
    Object* hurtHead = nullptr; ///< Its first child is a hat.
    SpriteAnimation* hurtAni = nullptr;
    Object* aniLeft = nullptr; ///< The resting hands, which are part of the body.
    Object* aniRight = nullptr;
    ClownAnimation* left = nullptr; ///< The free hands, which stand in for them in the board's space.
    ClownAnimation* right = nullptr;
    TvEffectTest* effects = nullptr;

    Template rollPrefab = nullptr;
    Template ballPrefab = nullptr;
    OwnedPool<SpriteAnimation> porkers;
    OwnedPool<ClownRoll> rolls;
    std::vector<ClownBall*> balls;
    const AudioClip* pokerAudio = nullptr;
    const AudioClip* bounceAudio = nullptr;
    const AudioClip* circleAudio = nullptr;

    Object* root = nullptr; ///< Where the free hands and all that they throw live.
    const BossAttackData* attackData = nullptr;
    Action onComplete; ///< This clown has finished its cards, rolls or balls.

    void init(bool isShadow);
    void play(ClownHeadAniType aniType, int loop, bool backwards = false, SpriteAnimation::OnComplete onEnd = {},
              int eventIdx = -1, Action onEvent = {});
    void onAction();
    void onUpdate() override;
    void playHat();
    /// A new slide replaces one that is under way.
    Tween slideTo(float x, float time);
    void callAvatar(Action onStart, Action onThinkOut, Action onBackToIdle);
    void unableMove(Cell unablePos);

    void hurt();
    /// Ends the attack with all that it has in play. Once the hands are home it calls back, or else reels.
    void statusTransfer(Action callBack = {});
    void onHeroDead();
    /// The throws of rolls or balls that went on through the hero's death, with the one that the hand is winding up
    /// for or about to let go of. The hand goes home.
    void stopThrowing();
    void mainDeadAni();
    void shadowDeadAni();
    void fadeAfterDead();
    void clear();

private:
    /// One side's share of the fields, so that a move is written once for both hands.
    struct Side {
        ClownAnimation& hand;
        Object& resting;
        Tween& seq;
        RoutineHandle& job;
        float x;
        float outward; ///< -1 on the left, 1 on the right.
        int amount;
    };

    void enterAsShadow();
    void actionEnd();
    void showFace(bool isHurt);
    void lookDizzy();
    void playHurtPose();
    void callOffAttack(Action onHandsHome);

    // ClownHands.cpp
    Side leftSide();
    Side rightSide();
    static void release(Side side);
    static void takeOut(Side side);
    static void setOut(Side side, bool isOut);
    static void bringHome(Side side, float time, Action onArrival = {});
    void windUp();

    // CardAttack.cpp
    void porker();
    void rightPoker(Action callback);
    void leftPoker(Action callback);
    Routine deal(Side side, float topY, Action callback);
    Tween flyToTopRow(Side side) const;
    void throwCard(Side side, float flightTime);
    SpriteAnimation& getPorker();
    void porkerUpdate();
    /// Marks what is left of the card's row ahead of it.
    void markCardLane(const SpriteAnimation& card);
    void clearDealLanes();
    void dropCards();

    // RollAttack.cpp
    void roll();
    Routine throwRoll();
    void generateRoll();
    ClownRoll& getRoll();

    // BallAttack.cpp
    void ball();
    Routine throwBall();
    void generateBall(int preIdx, Vec2 initPos, int dx);
    ClownBall& getBall();

    /// The right hand's toss: `letGo` runs on the frame that opens it. After the attack's last, the hand goes home.
    void toss(Action letGo);

    // AvatarAttack.cpp
    Routine trance(Action onStart, Action onBackToIdle);
    void markMirror();

    float size = 0;
    float height = 0;
    float width = 0;
    float leftX = 0;
    float rightX = 0;
    int leftAmount = 0; ///< The rows that each hand deals to.
    int rightAmount = 0;
    int attackCount = 0;
    std::unordered_map<const SpriteAnimation*, Tween> pokerTween;
    std::unordered_map<const SpriteAnimation*, CellMarks*> _cardLanes;
    CellMarks* _dealLanes[2] = {}; ///< The row that each hand, left and right, is about to deal along.
    Object* _mirrorMark = nullptr;
    Tween leftSeq, rightSeq, _slide;
    RoutineHandle _curRoutine;  ///< The right hand's job.
    RoutineHandle _throws;      ///< The rolls or balls, which the hero's death does not stop.
    RoutineHandle _leftRoutine; ///< The left hand's, or the trance.
    Action _curUpdateHandler;
};
