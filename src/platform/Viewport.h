#pragma once

#include "engine/core/Math.h"

#include <algorithm>

namespace platform {

/// The part of a surface that shows the game, in pixels from the bottom left.
struct Viewport {
    engine::Vec2i origin{0};
    engine::Vec2i size{0};

    /// The largest centred area with the proportions of `shape`.
    static Viewport letterboxed(engine::Vec2i shape, engine::Vec2i surface)
    {
        const float zoom = std::min(float(surface.x) / float(shape.x), float(surface.y) / float(shape.y));
        const auto side = [&](int length) { return std::max(1, int(std::lround(float(length) * zoom))); };
        const engine::Vec2i size{side(shape.x), side(shape.y)};
        return {(surface - size) / 2, size};
    }
};

} // namespace platform
