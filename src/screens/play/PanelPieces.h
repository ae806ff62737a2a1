#pragma once

// What the pause, revive and result panels have in common.

#include "framework/Engine.h"

namespace engine {
class Slider;
}

/// Steps a button's face through its colours, in real time, to draw the eye.
struct ColorBlink {
    static constexpr std::array btnColor{rgb(0xffd23f), rgb(0xffe98a), rgb(0xf7a325)};

    Image* colorChangeTarget = nullptr;
    float lastTime = 0;
    std::size_t frameCount = 0;

    void attach(Image& face);
    void step();
};

/// Shows one of the title pictures, whichever size it was drawn at.
void showTitle(Image& image, const Sprite* title);

/// A bar with the hero riding on it, on the way to a crown.
Slider& addRunProgress(Object& parent, Vec2 at);
void showRunProgress(Slider& bar, int score, int ceiling);

/// Keeps an icon just left of a centred amount, its sibling.
void placeBeside(Object& icon, Text& amount, float gap);
