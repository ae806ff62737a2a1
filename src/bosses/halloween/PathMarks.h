#pragma once

#include "framework/OwnedPool.h"

/// Arrows on the board that show where something is about to come through.
class PathMarks {
public:
    Object* root = nullptr;

    /// Marks a stretch of a row or a column, ends included, for `duration` seconds after `delay`.
    void show(Cell from, Cell to, float delay, float duration);
    void clear() const;

private:
    OwnedPool<SpriteRenderer> _arrows;
};
