#pragma once

#include "bosses/BossBase.h"
#include "bosses/halloween/GhostSearch.h"
#include "bosses/halloween/HalloweenRig.h"
#include "bosses/halloween/PathMarks.h"
#include "framework/SpriteAnimation.h"

#include <array>
#include <list>

class Bat;
class WitchPumpkin;
struct RoleData;

struct BoneInfo {
    Object* tf;
    SpriteAnimation* sprAni;
    bool isMoving = false; ///< It hurts only then, not while it appears or vanishes.
};

/// One row of bones.
struct BoneListInfo {
    std::list<BoneInfo> boneInfos; ///< A list, because callbacks point at its bones.
    int idx = 0;                   ///< The frame that its moving bones show.
    int frameCount = 0;
    float speed = 0; ///< Negative from right to left.
    float startX = 0;
    float endX = 0;
    float startY = 0;
    bool isActive = false;
};

struct ChasingGoust : Component {
    enum class Status { FlyingIn, Chasing };

    SpriteRenderer* spr = nullptr;
    Status status = Status::FlyingIn;
    Tween tweener;
    float life = 0;
    float speed = 0;
    Cell loc{0};
};

struct Spider : Component {
    Tween tweener;
    bool hasArrived = false; ///< It bounces in over the top row without warning, so it can't bite until then.
};

/// The graveyard's boss: one pool of hit points and two bodies. Sir Rattlewick, the ghost, fights first. When he has
/// dissolved, Granny Nettle, the witch, takes over. She sheds no coins: an epilogue ends the game.
class Halloween : public BossBase, public common::ITimerEvent {
public:
    /// In the board's space.
    static constexpr Vec2 PLACE{72, 254};

    Animator* goustAni = nullptr;
    Animator* witchAni = nullptr;
    Object* witchShow = nullptr; ///< The witch's entrance.
    Object* net = nullptr;

    bool hurt() override;
    void clear() override;
    void unableMove(Cell unablePos) override;
    void onUpdate() override;

    // What the figures' animations call
    void onWave();
    void onCallbat();
    void onWitchDeadComplete();

protected:
    void init() override;
    void showBoss() override;
    void playRound() override;
    void hurtAni() override;
    void statusTransfer() override;
    void onHeroDead() override;
    void onContinue() override;
    bool roundOutlivesHero() const override;
    void dead() override;

private:
    using Update = void (Halloween::*)();

    static constexpr std::string_view IDLE1 = "idle1", HEAD_ATTACK = "headAttack", LAUGH = "laugh",
                                      BONE_ATTACK = "boneAttack";
    static constexpr std::string_view IDLE_W = "idle", LAUGH_W = "laugh", FLY_W = "fly", CALL_BAT = "callbat",
                                      CALL_SPIDER = "callspider";

    // Rounds and the two bodies (Halloween.cpp)
    bool isGhost() const { return goustAni->object().isActive(); }
    /// From the ghost's dissolve until the witch has arrived.
    bool isSwitching() const { return isGhost() && statusTranseTime > 0; }
    /// With a duration above 0, `callBack` follows as a step of the round.
    void play(Animator& tAni, std::string_view action, float duration = -1, Action callBack = {});
    void join(Update update);
    void leave(Update update) { std::erase(updateHandler, update); }
    void doAction();
    void doChoose();
    Routine relaxFlight();
    void returnWitch();
    void takeBody(const halloween::Figure& figure);
    void setMaterial(const MaterialPtr& material);
    Routine showHurt();
    void goustDead();
    void showWitch();
    void onWitchShowComplete();
    void goustClear();
    void witchClear();

    // BoneAttack.cpp
    Routine sendBoneWave();
    Routine sendBoneRow(Cell from, Cell to);
    void boneUpdate();
    void moveBone(const BoneListInfo& row, BoneInfo& bone);
    void showBone(BoneListInfo& row);
    void hideBones();

    // HeadAttack.cpp
    void headAttack();
    void headUpdate();
    void markHeadLeg(Vec2 from, Vec2 to, float delay, float duration);
    Tween returnHead();
    void hideHead();

    // GhostAttack.cpp
    void callGoust();
    Routine awaitLanding(ChasingGoust* goust);
    void chase(ChasingGoust& goust);
    void goustUpdate();
    static void fadeGoust(ChasingGoust& goust);

    // PumpkinAttack.cpp
    void callPumpkin();
    Routine showPumpkin(BossAttackData attackData);
    WitchPumpkin& getPumpkin();

    // BatAttack.cpp
    void callBat() { play(*witchAni, CALL_BAT); }
    void placeBats(int count, Vec2 from, Vec2 span, float rotation);
    Bat& getbat();
    Routine batAction();
    void retireBats();

    // SpiderAttack.cpp
    void callSpider();
    Spider& getSpider();
    void lowerSpider(Spider& spider, Vec2 from, float delay);
    Routine spiderAction(float speed, float gap, float inity);
    void dropSpider(Spider& spider, float speed, float inity);
    void witchUpdate();
    void checkSpiderHit(const Spider& spd, float life);
    void breakNet();
    void removeNet();

    // Epilogue.cpp
    void showPresenter();
    Routine firstPass(const RoleData* role);
    Routine giveRole(const RoleData* role);
    Routine secondPass();
    Routine giveCoins();
    void thirdPass();

    halloween::Figure _ghost, _witch;
    const halloween::Figure* _body = nullptr; ///< The one that is fighting.
    std::vector<SpriteRenderer*> curSprRenders;
    MaterialPtr defaultMat;
    MaterialPtr hurtMat = makeMaterial("white");
    RoutineHandle _hurtRoutine;
    std::vector<Update> updateHandler;
    std::vector<Update> _runningUpdates;
    PathMarks _marks;
    int witchHp = 0; ///< The hit points at which the witch takes over.
    int statusTranseTime = 0;
    Tween _dissolve;
    bool shouldRelax = false;
    bool witchFlyLeft = false;
    Tween witchFlyTweener;

    Frames movingBone;
    std::list<BoneListInfo> bones; ///< A list, because routines point at its rows.

    Object* head = nullptr;
    SpriteAnimation* headSprAni = nullptr;
    Tween headSequence;
    bool isHeadMoving = false;

    OwnedPool<ChasingGoust> goustList;
    GhostSearch _search;

    OwnedPool<WitchPumpkin> pumpkins;
    std::vector<Bat*> batList; ///< This round's.
    std::vector<Bat*> batBackupList;
    OwnedPool<Spider> spiderList;
    std::vector<Spider*> curSpiders; ///< This round's that have yet to drop.
    Tween netColorTweener;
    float netLife = -1;
    int netCount = 0; ///< Bumps left to break the net.
    float netLifeVal = 0;

    Animator* me = nullptr; ///< Ollie, the owl who presents the epilogue.
};

constexpr bool isWitchAttack(AttackType type)
{
    return type == AttackType::pumpkin || type == AttackType::callBat || type == AttackType::callSpider;
}

/// The pair of the phase table that the witch's first phase follows, if there is one.
std::optional<Vec2i> findWitchPhase(const BossSetting& setUp);

/// The four corners of a flight of the head, in cells: the approach ends at the first, and the three legs run through
/// the others. A `kind` 0 dives on the line between the hero's column and a neighbour, and climbs two columns further
/// in; 1 sweeps along the top row from the left, and any other kind from the right.
std::array<Vec2, 4> planHeadFlight(int kind, Cell max, int heroColumn);
