#pragma once

#include "framework/Engine.h"

/// A label with the frames that are drawn in a second. Ticks that are only caught up on don't count.
class ShowFps : public Component {
public:
    float f_UpdateInterval = 0.5f;
    std::function<double()> clock = wallClock; ///< In seconds.

    void awake() override;
    void start() override;
    void update() override;
    void draw(DrawContext& /*context*/) override { _drawn = true; }

private:
    static double wallClock();
    void showRate();

    Text* _label = nullptr;
    double f_LastInterval = 0;
    int i_Frames = 0;
    float f_Fps = 0;
    bool _drawn = false;
};
