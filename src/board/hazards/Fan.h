#pragma once

#include "framework/SpriteAnimation.h"

class WarningLane;
struct MapItemData;

/// Stands above a column and now and then blows a gust down it, which hurts the hero and pushes it down a row.
class Fan : public Component, public common::ITimerEvent {
public:
    float life = 0; ///< Seconds that it still stands. They run only between gusts.
    int locIdx = 0;
    const MapItemData* _mapItemData = nullptr;

    void awake() override;

    void init(std::function<void(Fan&)> onDeadHandler);
    void onUpdate() override;
    /// Winds up, and then blows.
    void takeAction();
    void checkHitWall(Vec2 wallPos);
    /// Ends the gust.
    void onHit();
    /// Leaves play, and tells nobody.
    void clear();

private:
    void idle();
    void blow();
    void die();

    SpriteAnimation* ani = nullptr;
    SpriteAnimation* flightAni = nullptr;
    Object* flightTf = nullptr; ///< The gust, in the board's space.
    WarningLane* _warning = nullptr;
    std::function<void(Fan&)> _onDeadHandler;
    Tween flightTweener;    ///< The gust's flight, and later its fading.
    bool _isFlight = false; ///< From the wind-up to the gust's end.
    float countDown = 0;
};

Fan& addFan(Object& parent);
