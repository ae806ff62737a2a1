/*
 * Reads the tuning values and works out the logical screen sizes. UIModule::init first fits the
 * design resolution to the device, and Setting::init then takes the aspect ratio from the result.
 * Its heights start from the defaults in the header, and the widths follow from them.
 */
#include "framework/Setting.h"

#include "engine/core/App.h"
#include "framework/Data.h"

void Setting::load(const Data& data)
{
    data.read("bonusGenerateGap", bonusGenerateGap, 1);
    data.read("existTime", existTime);
    data.read("buffRate", buffRate, 0, 1);
    data.read("maxBulletSpeed", maxBulletSpeed, 1);
    data.read("LazerTipTime", LazerTipTime);
    data.read("LazerGap", LazerGap);
    data.read("LazerMovingTime", LazerMovingTime);
    data.read("bossStarGap", bossStarGap);
    data.read("roleBulletGap", roleBulletGap, TICK);
    data.read("rolebulletFinishTime", rolebulletFinishTime, TICK);
    data.read("oneStarCoin", oneStarCoin, 0, 1000);
    data.read("valPerBossHP", valPerBossHP, 0, 1000);
    data.read("valPerCoinInBox", valPerCoinInBox, 1);
    data.read("valPerCoinInCollision", valPerCoinInCollision, 0, 1000);
    data.read("valPerStar", valPerStar, 0, 1000);
    data.read("valPerStarInEndless", valPerStarInEndless, 0, 1000);
    data.read("videoCoin", videoCoin);
    data.read("dailyVideoTime", dailyVideoTime);
    data.read("dailyReward", dailyReward);
    data.read("coin1", coin1);
    data.read("passCoin", passCoin);
    data.read("recoverCost", recoverCost);
    data.read("cointinueTime", cointinueTime);
    data.read("endlessOpenIdx", endlessOpenIdx);
    DailyAndroidCoin = data["DailyAndroidCoin"].asInts(1);
    androidCoinGap = data["androidCoinGap"].asInts(0);
    data["DailyAndroidCoin"].require(!DailyAndroidCoin.empty(), "needs at least one video");
    // Checked only after both lists are read, since it compares their lengths.
    data["androidCoinGap"].require(androidCoinGap.size() == DailyAndroidCoin.size(), "needs one gap for each video");
}

void Setting::init()
{
    constexpr float PORTRAIT = 9.0f / 16;
    const float aspect = UIModule::instance().actualWidth() / UIModule::instance().actualHeight();
    // A screen narrower than 9:16 gets more height instead of less width. At 9:20 the height grows
    // from 560 to 700 and the width stays 315, as at 9:16. The heights are scaled in place, so a
    // second call would enlarge them again.
    if (aspect < PORTRAIT) {
        _screenHeight *= PORTRAIT / aspect;
        _uiScreenHeight *= PORTRAIT / aspect;
    }
    _screenWidth = aspect * _screenHeight;
    _uiScreenWidth = aspect * _uiScreenHeight;
}

UIModule& UIModule::instance()
{
    return app().service<UIModule>();
}

void UIModule::init()
{
    const Vec2 device{app().config.screenSize};
    // One side keeps its design length and the other follows the device's shape. A 2048 by 1024
    // device gives scale 2 and 1024 by 512 when matching width, or 1536 by 768 when matching
    // height. The ratio is the same either way.
    _scale = matchWidth ? device.x / width : device.y / height;
    _actualWidth = matchWidth ? width : height / device.y * device.x;
    _actualHeight = matchWidth ? width / device.x * device.y : height;
}
