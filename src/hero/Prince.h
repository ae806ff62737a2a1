#pragma once

#include "hero/CharacterAnimation.h"
#include "hero/HeroControls.h"

class RoleBullet;
class SpriteAfterImage;
struct RoleData;

/// The hero. Its object lies in the board's space; hit tests take world positions.
class Prince : public Component, public common::ITimerEvent {
public:
    /// Where the feet are, from the middle of the cell.
    static constexpr Vec2 FEET{0, -10};

    Object* tf = nullptr; ///< What moves from cell to cell.
    CharacterAnimation* ani = nullptr;
    Object* shadowTf = nullptr; ///< The mirror avatar, active only while it is out.
    CharacterAnimation* shadowAni = nullptr;
    RoleBullet* roleBullet = nullptr;
    const RoleData* roleData = nullptr;
    bool isWall = false; ///< The level has walls.
    HeroControls controls;

    void awake() override;

    /// During a step, still the cell that it started from.
    Cell curPos() const { return _curPos; }
    /// The cell being stepped to, or the one stood on.
    Cell next() const { return _next; }
    int life() const { return _life; }
    int hitCount() const { return _hitCount; }
    bool isHurting() const { return _isHurting; }
    bool isUnbreakable() const { return _unbreakable || _hasWon; }
    bool isFrozen() const { return _isFrozen; }
    bool isMoving() const { return _isMoving; }
    bool takesInput() const { return _takesInput; }
    bool isInBeeMode() const { return _ignoreHorizonal; }
    bool isInWhiteLane() const { return _inWhiteLane; }
    bool isMirrored() const { return shadowTf->isActive(); }

    // Coming and going (Prince.cpp)

    void init(Cell startPos, RoleData& tRoleData, bool resetLife);
    Routine load(RoleData* role);
    void show();
    void disappear();
    void clear();
    void onUpdate() override;
    void lifeAdd();
    void playAni(CharcterAction act);
    void setOperation();
    void onOperationChanged() { setOperation(); }

    // Stepping (PrinceMove.cpp)

    /// Steps at once, or after the step under way. Only the latest request waits.
    void move(Direction direction);
    void guideMove() { move(Direction::Right); }
    void checkEat();
    void removeRestrict() { _isRestricted = false; }
    /// Whether the rules let the hero, coming from `from`, onto that cell. Walls are another matter.
    bool checkMovable(Cell cell, Cell from) const;
    bool isWallBetween(Cell from, Cell to) const;

    // Harm (PrinceDamage.cpp). A test that answers true has called hurt(), which may have ignored the hit. All but
    // checkDis also test the mirror avatar.

    bool checkDis(Vec2 vec, float dis) const;
    bool checkHitDis(Vec2 vec, float dis, int val = 1, HurtType hurtType = HurtType::NONE);
    /// A beam down a column, or along a row.
    bool checkHitDisx(float x, float dis, int num = 1, HurtType hurtType = HurtType::NONE);
    bool checkHitDisY(float y, float dis, int num = 1, HurtType hurtType = HurtType::NONE);
    /// A danger of half-width `dis` in the hero's row.
    bool checkHitDisXSameY(Vec2 rolePos, float dis, int num = 1, HurtType hurtType = HurtType::NONE);
    /// A danger that reaches all the way down the hero's column, from `dis` above `rolePos`.
    bool checkHitDisYSameX(Vec2 rolePos, float dis, int num = 1, HurtType hurtType = HurtType::NONE);
    void hurt(int val, HurtType hurtType);
    void checkReduce(int idx);
    void recover();

    // What bosses, bonuses and hazards impose (PrinceModes.cpp)

    void becameUnbreakable() { _unbreakable = true; }
    void cancelUnbreakable() { _unbreakable = false; }
    void frozen() { _isFrozen = true; }
    void unFrozen() { _isFrozen = false; }
    void onBeeStart(float bulletY, Config::BoolFunc<Vec2> checkHit);
    void onBeeEnd();
    void onWhiteStart();
    void onWhiteEnd();
    void onTanglePre();
    void onTangleStart() { enableInput(); }
    void showAvatar();
    void avatarShowComplete();
    void hideAvatar() { shadowTf->hide(); }
    void windMove();
    void onBossDead();

private:
    static constexpr float MIRROR_ALPHA = 0.6f;
    static constexpr int FRAME_RATE = 8;

    void dress(const CharacterFrames& lists);
    void setUpMoveEffect();
    void playShowEffect(const Frames& list, int eventIdx, Action onEvent, Action onComplete);
    void regenerate();
    void enableInput();
    void resetInput();

    Cell mirrored(Cell cell) const { return {_size - cell.x, cell.y}; }
    // The rules of a step: each is true when it allows the cell, or is not in force.
    bool checkMovableCoin(Cell cell) const;
    bool checkMovableEdge(Cell cell) const;
    bool checkRestrict(Cell cell) const;
    bool checkMovableHalfX(Cell cell, Cell from) const;
    bool checkWhite(Cell cell) const;
    void doMove();
    void hop();
    void fly();
    void arrive();
    void finishMove();
    void commitCell();
    void unableMove(Cell refused);
    void stopMoving();
    void placeOn(Cell cell);

    bool hitIf(auto reaches, int val, HurtType hurtType);
    bool checkHurtAndDead(Cell cell);
    bool checkHurtEmpty(Cell cell);
    bool checkShadowHurtEmpty(Cell cell);
    void fall(CharacterAnimation& body);
    void die(HurtType cause);
    Routine flyOffScreen();
    void fadeMirror(float alpha);

    void beginModeSwitch();
    void endMode();
    void modeBlink();
    void transferTo(Cell cell, Action onArrival);
    void leaveBeeMode();

    SpriteRenderer* myShadowRdr = nullptr;
    SpriteRenderer* shadowShadowRdr = nullptr;
    SpriteAnimation* showAni = nullptr;
    SpriteAfterImage* afterImage = nullptr;
    ParticleSystem* lifeAddEffect = nullptr;
    ParticleSystem* _trail = nullptr;
    Action _moveEffectStart, _moveEffectEnd;

    Cell _curPos{0};
    Cell _next{0};
    int _size = 0;                            ///< The last column.
    Direction _nextMoveDir = Direction::None; ///< The latest request.
    Direction _moveDir = Direction::None;     ///< The step under way.
    bool _hasMoveToBeDone = false;
    bool _isMoving = false; ///< From a step's start to the end of its landing.
    bool _isStart = false;
    bool _takesInput = false;

    int _life = 0;
    int _hitCount = 0;
    float _timeCount = 0;
    HurtType _deadReason = HurtType::NONE;
    bool _isHurting = false;
    bool _unbreakable = false;
    bool _hasWon = false;
    bool _isFrozen = false;
    bool _isRestricted = false;
    bool _ignoreHorizonal = false; ///< Bee mode: despite the name, it is vertical input that is ignored.
    bool _inWhiteLane = false;
    int whiteMin = 0;
    int whiteMax = 0;

    Tween _curTweener, _shadowTweener, _windTweener, _fadeTweener, _fadeShadowTweener;
    RoutineHandle _curRoutine; ///< The pending step of a mode switch, or the flight off the screen.
};

/// One step in that direction.
Cell stepOf(Direction direction);
