#pragma once

#include "framework/Engine.h"

class BonusController : public Component {
public:
    void init() {}
    void onUpdate() {}
    void onEatStar() {}
    void checkEat(Cell) {}
    void strong(int) {}
    void recover() {}
    void clear() {}
    void pause() {}
    void onBossShow() {}
};
