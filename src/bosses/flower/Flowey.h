#pragma once

#include "bosses/BossBase.h"
#include "bosses/flower/Whip.h"
#include "framework/SpriteAnimation.h"

#include <map>

Object& addFlowerEntrance(Object& parent);

/// Madame Orchidia, a vain orchid who never leaves her place above the board.
///
/// | attack | timeF                 | gapTimeF                | countI           | valInt        |
/// |--------|-----------------------|-------------------------|------------------|---------------|
/// | Flower |                       | before the second wave  | cells left clear | 2: two waves  |
/// | Whip   | a whip lies on a row  | between whips           | whips            |               |
/// | Drop   | speed of the splashes | between spits           | spits            |               |
class Flowey : public BossBase, public common::ITimerEvent {
public:
    using Flower = SpriteAnimation;
    using FlowerList = OwnedPool<Flower>;

    /// A spit of nectar, or one of the halves and quarters that it bursts into. Hiding it ends whatever it was doing.
    class Drop : public Component {
    public:
        SpriteAnimation* sprAni = nullptr;
        int life = 0;           ///< Bursts still to come.
        bool isHorizal = false; ///< Its latest burst is along a row.
        Cell loc{0};            ///< Where it is bound.
        Tween tweener;
        CellMarks* lane = nullptr; ///< The cells that its burst, or its flight, is about to sweep.

        void awake() override;
        void onDisable() override;
    };

    std::vector<Whip*> whipList; ///< By row.
    FlowerList flowerList, flowerList2;
    OwnedPool<Drop> _dropList;

    void awake() override;
    void onUpdate() override { fire(updateHandler); }
    void clear() override;

    /// Plays the face's animation of that name, and the body's.
    void play(std::string_view aniName, int loop = ENDLESS, bool backwards = false,
              SpriteAnimation::OnComplete onComplete = {}, int eventIdx = -1, Action onEvent = {});

private:
    void init() override;
    void showBoss() override;
    void playRound() override;
    void hurtAni() override;
    void statusTransfer() override;
    void onHeroDead() override { updateHandler = {}; }
    void onContinue() override;
    void dead() override;

    void startAttack();
    void clearCurrentAttack();
    Routine wince();
    void showHitFace(bool shown);
    Routine wilt();

    // FlowerAttack.cpp
    void flowerAttack();
    Routine flowerWave(FlowerList* flowers, float delay, bool shouldEnd);
    void sow(FlowerList& flowers, Cell cell);
    void flowerEnd(FlowerList& flowers, bool shouldEnd);

    // WhipAttack.cpp
    void plantWhips();
    Routine whipAttack();
    Whip* findFreeWhip(int fromRow) const;
    void onhit(Whip& w);
    void onWhipbackComplete(Whip& w);

    // DropAttack.cpp
    Routine dropAttack();
    void drop();
    Drop& getDrop();
    void fall(Drop& d);
    void land(Drop& d);
    Routine splitInit(Drop* d);
    void split(Drop& d);
    void flyToEdge(Drop& d, int side);
    /// Marks the cells that the drop has yet to sweep: all of its coming burst's line but its own cell, or in flight,
    /// those between it and where it is bound.
    void markLane(Drop& d, bool isBursting) const;
    void dropUpdate();
    void dropHit(Drop& d);

    Object* body = nullptr;
    Animator* animator = nullptr;
    SpriteAnimation* normalAni = nullptr;
    SpriteAnimation* hitAni = nullptr; ///< The face that stands in for a moment after a hit.
    std::map<std::string_view, Frames> normalFaceSpr;
    MaterialPtr whiteMat = makeMaterial("white");
    RoutineHandle _curHitRoutine;

    Action updateHandler; ///< The running attack's work for each frame.
    int _attackCount = 0; ///< Whips or spits still to come.

    Object* dropShadow = nullptr; ///< Marks the latest spit's target.
    std::vector<ParticleSystem*> _dropExplodeList;
    bool dropIsHorizal = false;
};
