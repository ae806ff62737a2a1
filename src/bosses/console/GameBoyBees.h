#pragma once

#include "framework/TimerManager.h"

class BeeTest;
struct BossAttackData;

/// The console's bee wave: a formation sways on its screen and sends out divers, until the hero has shot them all.
/// Its object is hidden between waves.
class GameBoyBees : public Component, public common::ITimerEvent {
public:
    /// Bullets and explosions go under `stage`, so that they outlast the wave.
    explicit GameBoyBees(Object& stage) : _stage(&stage) {}

    std::vector<BeeTest*> bees, bees2; ///< The two formations, in the order in which they dive.

    void awake() override;

    /// Puts the hero in bee mode and starts a wave.
    void init(const BossAttackData& attackData, Action onComplete);
    /// Ends the wave and bee mode, and reports it.
    void kill();
    /// Only stops the motion.
    void clear();
    /// True when a shot at that world position has killed a bee.
    bool checkHit(Vec2 bulletDis);
    static bool banBottom(Cell vec) { return vec.y != 0; }

    void onUpdate() override;

private:
    Routine generate(float gap, int num);

    Object* _stage;
    Object* beesRoot = nullptr;
    std::vector<BeeTest*> _curBees;
    Tween tweener;
    Action _onComplete;
};
