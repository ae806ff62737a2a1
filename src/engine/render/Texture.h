#pragma once

#include "engine/core/Math.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {

/// A picture that quads are drawn from: an atlas page (`file`), pixels made at run time (`pixels`), or, with neither,
/// a render target. Colours are premultiplied by alpha. Texture coordinate (0, 0) is the first pixel of the first row,
/// which is the top row of an atlas page and the bottom row of a render target.
struct Texture {
    Vec2i size{0};
    std::string file;
    std::vector<std::uint8_t> pixels; ///< RGBA. Raise `version` after changing them.
    int version = 0;
    bool smooth = true; ///< Bilinear filtering, or else the nearest pixel.

    std::shared_ptr<void> native; ///< The platform's copy, made when it is first needed.
    int lastUsed = 0;             ///< The frame in which it was last drawn.
};

} // namespace engine
