#pragma once

#include "framework/Engine.h"

/// A sketch of a boss for trying out attacks on a board: no hit points and no rounds, just four hazards to call by
/// hand. No level uses it.
class Boss : public Component {
public:
    Object* root = nullptr; ///< In the board's space.
    Action _updateHandler;

    virtual void init();
    virtual void restart() {}
    virtual void onEnd() {}
    virtual void onUpdate() { fire(_updateHandler); }

    // A marker that blinks on the hero's cell, hurts, and then blocks it
    virtual void generateCoin();
    virtual void generateCoin(Cell heroPos);
    virtual void onCoinLand(Vec2 coinPos, Cell coinLoc);

    // Tiles that turn red, and then hurt. `availableNum` mirrored pairs of cells stay safe.
    void generateFlower(int availableNum = 5);
    Routine drawFlower();
    void cleanFlower();

    // Beams that slide a few cells, widen and burn
    void generateLazer(int lazerNum = 3, bool isMoveing = false);
    Routine startAlazerX(int num, float gap, float startIdx) { return sweep(0, num, gap, startIdx); }
    Routine startAlazerY(int num, float gap, float startIdx) { return sweep(1, num, gap, startIdx); }
    /// Only the beams along columns; those along rows end by themselves.
    void clearLazer();

    void showAvatar();
    void hideAvatar();

private:
    void paintFlowers(Color color);
    Routine sweep(int axis, int num, float gap, float startIdx);
    void fireBeam(int axis, float from, float to);

    ObjectPool* _pool = nullptr;
    Template coin = nullptr;
    Object* _curCoin = nullptr;
    std::vector<Cell> _flowerList;
    std::vector<Object*> _lazerList;
    std::vector<Tween> _lazerSeq;
};
