#pragma once

#include "framework/Engine.h"

class ImageAnimation;

/// The celebration after coins were granted: a flash, a shower of coins and the amount. It grants nothing itself,
/// catches no touches, and is seen only while its own object is shown.
class DoubleRewardView : public Component {
public:
    Image* coinRainView = nullptr;
    ParticleSystem* coinRain = nullptr;
    Text* coinNum = nullptr;
    ImageAnimation* img = nullptr;

    void init(int val);
    /// Celebrates a picture instead of an amount.
    void showImg(Frames sprs);

    void awake() override;

private:
    /// Starts over; `prize` fades away after the flash.
    void flash(Tinted& prize);
};

/// The view, shown but with nothing to see yet, in front of what the canvas holds so far.
DoubleRewardView& addDoubleRewardView(Object& canvas);
