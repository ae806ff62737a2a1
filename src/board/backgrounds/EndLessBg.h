#pragma once

#include "board/backgrounds/BgMotion.h"

/// The storm around the endless level's tower, and the masonry that goes with each shrink.
class EndLessBg : public BgMotion {
public:
    Object* footing = nullptr;   ///< Holds `bottom` and `fire`. It is a child of the board, so that it zooms with it.
    std::vector<Object*> bottom; ///< The corbel under the column that each shrink removes.
    Frames crashSprs;            ///< A tile crumbling.
    Object* fire = nullptr;      ///< The lantern under the last column.
    std::vector<Vec2> poses;     ///< Where the eye may open.
    Animator* lightning = nullptr;
    Animator* eye = nullptr;

    void init() override { startRoutine(storm()); }
    void clear() override { footing->destroy(); }
    void onRemoveBottom(int idx) { bottom[std::size_t(idx)]->hide(); }
    void onReduce(int idx);

private:
    Routine storm();
};
