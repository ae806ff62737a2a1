#pragma once

// What the snowman's missiles share.

#include "board/GameController.h"
#include "board/MapGenerator.h"
#include "engine/render/ParticleSystem.h"

namespace snowman {

inline constexpr int MARK_ORDER = 918; ///< In its row: over a star, under the hero.

/// At a steady `speed`, in units a second.
inline Tween travel(Object& missile, Vec2 to, float speed)
{
    return tween::moveLocal(missile, to, speed).speedBased().ease(Ease::Linear);
}

/// The point one cell beyond the board's edge that lies straight ahead of `from`.
inline Vec2 beyondEdge(Vec2 from, Cell direction)
{
    const Vec2 low = cellPosition({-1, -1}), high = cellPosition(board().curMapData->max + 1);
    if (direction.y != 0)
        return {from.x, direction.y < 0 ? low.y : high.y};
    return {direction.x < 0 ? low.x : high.x, from.y};
}

/// Bits that are thrown up and fall back.
inline ParticleSettings debris(std::string_view bits, int count)
{
    return {.sprites = frames(bits),
            .burst = count,
            .lifetime = {0.25f, 0.4f},
            .speed = {70, 140},
            .direction = {10, 170},
            .area = {20, 4},
            .gravity = {0, -450},
            .size = {7, 12},
            .spin = {-300, 300},
            .worldSpace = true,
            .maxParticles = count};
}

} // namespace snowman
