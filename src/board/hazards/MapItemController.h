#pragma once

#include "board/MapData.h"

class MapItemController : public Component {
public:
    void init(const MapData&) {}
    void onGameStart() {}
    void onUpdate() {}
    void onEat(int) {}
    void pause() {}
    void clear() {}
    void cancelRestrict() {}
    bool checkMoveble(Cell) const { return true; }
};
