#pragma once

#include "bosses/CellMarks.h"
#include "framework/SpriteAnimation.h"

/// One of the dog's bombs. It flies to a cell, blocks it while its fuse burns, bursts in a cross, and leaves soot until
/// it is cleared. Its marks and flames are its siblings.
class Bomb : public Component, public common::ITimerEvent {
public:
    void awake() override;

    /// Throws it from a world position onto cell `loc`. `callBack` gets `idx` when the fuse has run out.
    void init(Vec2 initPos, float countDown, int range, Cell loc, int idx, common::callback1<int> callBack);
    /// The fuse, and after it the flames. Both wait while the game doesn't run.
    void onUpdate() override;
    /// Takes it off the board, without a blast.
    void clear();
    /// Stops the fuse, keeps a flying bomb from landing, and puts the flames out.
    void onHeroDead();

private:
    void land();
    void explodeUpdate();
    void onExplode();
    void hurtUpdate();
    Object& createAni(Cell cell, Frames sprs);
    /// Calls `visit(cell, degrees, isTip)` for the cells of the blast's arms, from the inside out.
    void forEachArmCell(auto visit) const;
    void sortAs(SortingLayer layer, int order);

    Object* tf = nullptr;
    SpriteAnimation* ani = nullptr;
    Object* tip = nullptr; ///< Shows where it will land.
    CellMarks* _blastMarks = nullptr;
    OwnedPool<SpriteAnimation> explodeAnis;
    Tween _dropTweener;

    float _time = 0; ///< What is left of the fuse.
    int _attackDis = 1;
    bool _isDead = true; ///< The fuse is not burning.
    int _idx = 0;
    common::callback1<int> _callBack;
    Cell _location{0};
};
