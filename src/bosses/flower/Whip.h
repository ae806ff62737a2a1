#pragma once

#include "bosses/CellMarks.h"
#include "framework/TimerManager.h"

/// A thorny vine beside one row of the board. It rears, lashes the row, and lies across it for a while.
class Whip : public Component {
public:
    explicit Whip(int row) : locY(row) {}

    const int locY;
    /// From its rearing until it has swung back.
    bool isWhiping = false;
    common::callback1<Whip&> onHitHandler;
    common::callback1<Whip&> onHitbackCompleteHandler;

    void awake() override;
    /// It swings back `downTime` seconds after the lash begins.
    void strike(float downTime);
    /// Upright and idle at once.
    void reset();

private:
    Routine lash(float downTime);
    void onHit();
    void onHitbackComplete();

    Animator* ani = nullptr;
    SpriteRenderer* spr = nullptr;
    CellMarks* _marks = nullptr;
    MaterialPtr whiteMat = makeMaterial("white");
    RoutineHandle coroutine;
};
