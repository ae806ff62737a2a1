#pragma once

#include "framework/OwnedPool.h"

/// Marks on the cells that a hazard is about to sweep. Its object lies in the board's space.
class WarningLane : public Component {
public:
    explicit WarningLane(const Sprite* mark) : _mark(mark) {}

    /// Marks a straight line of cells, both ends included, and leaves out its holes.
    void show(Cell from, Cell to);
    void hide() const { _marks.hideAll(); }
    void update() override;

private:
    const Sprite* _mark;
    OwnedPool<SpriteRenderer> _marks;
    float _age = 0;
};
