#pragma once

#include "framework/Engine.h"

// What the pieces of Captain Coin-Op, the arcade's boss, share.

Object& addConsoleEntrance(Object& parent);

/// Where the figure stands, from the boss: low enough for the card over its hat to clear the HUD.
inline constexpr Vec2 CONSOLE_FIGURE{0, -24};
inline constexpr Vec2 CONSOLE_FACE{0, 20};

/// Sorting orders. The console is behind everything that stands on the board, and what it throws is in front.
namespace ConsoleOrder {
inline constexpr int BODY = 100;
inline constexpr int SCREEN = 110;
inline constexpr int PICTURE = 120; ///< The face, or whatever else the screen shows.
inline constexpr int CARD = 130;
inline constexpr int THROWN = 1000;
} // namespace ConsoleOrder

/// A burst of the console's pixels in these colours.
ParticleSystem& addPixelBurst(Object& parent, int count, std::vector<Color> colors, Vec2 area = {0, 0});
