#pragma once

#include "framework/Config.h"

#include <optional>

// What the `chase` and `dodge` commands know of the board. They need the play scene.

/// The star or boss star that can be eaten now.
std::optional<Cell> eatableStar();

/// Standing still (Direction::None) and the four steps, the one that brings the hero nearest to the star first. Without
/// a star in reach, the goal is a cell that changes every so often.
std::array<Direction, 5> movesByPreference();

/// Queues a tap of that arrow key.
void tapArrow(Direction direction);
