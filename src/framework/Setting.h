#pragma once

#include "framework/Engine.h"

class Data;

/// The tuning values. assets/data/setting.json overrides these defaults.
class Setting : public Component {
public:
    /// World units from one cell to the next. The art and the bosses' patterns are made for this size.
    static constexpr float gridSize = 40;

    // What the screen shows, in world and in canvas units. They follow the window's shape at start.
    float _screenWidth = 0;
    float _screenHeight = 560;
    float _uiScreenWidth = 0;
    float _uiScreenHeight = 256;

    int bonusGenerateGap = 10; ///< Stars between two bonus items.
    float existTime = 3;       ///< Seconds that a bonus item lies on the board.
    float buffRate = 0.5f;     ///< The good bonuses' share of the draw.
    float maxBulletSpeed = 220;

    float LazerTipTime = 1;
    float LazerGap = 1;
    float LazerMovingTime = 0.5f;
    float bossStarGap = 3;
    float roleBulletGap = 1;
    float rolebulletFinishTime = 4;

    int oneStarCoin = 5;  ///< Saved for each hit point of a beaten boss.
    int valPerBossHP = 4; ///< Counted on the HUD for each of them.
    int valPerCoinInBox = 1;
    int valPerCoinInCollision = 2;
    int valPerStar = 2;
    int valPerStarInEndless = 1;
    int videoCoin = 200;
    int dailyVideoTime = 5;
    int dailyReward = 500;
    int coin1 = 500; ///< The witch's gift.
    int passCoin = 1000;
    int recoverCost = 50;
    int cointinueTime = 8;
    int endlessOpenIdx = 2;
    std::vector<int> DailyAndroidCoin; ///< The day's ladder of free-coin videos.
    std::vector<int> androidCoinGap;   ///< Seconds to wait before each rung.

    void load(const Data& data);
    /// Computes the logical screen sizes; needs UIModule::init.
    void init();
};

/// The middle of a cell, in the board's space.
inline Vec2 cellPosition(Cell cell)
{
    return Vec2{cell} * Setting::gridSize;
}

/// Maps the device's screen onto the design resolution.
class UIModule {
public:
    static constexpr float width = 1024;
    static constexpr float height = 768;

    static UIModule& instance();
    void init();

    float actualWidth() const { return _actualWidth; }
    float actualHeight() const { return _actualHeight; }
    float scale() const { return _scale; }

    bool matchWidth = true;

private:
    float _actualWidth = width;
    float _actualHeight = height;
    float _scale = 0;
};
