#pragma once

#include "engine/core/Math.h"

#include <string>
#include <vector>

namespace platform {

/// Saves what Graphics::readPixels returns, without its alpha. Throws std::runtime_error, naming the file.
void writePng(const std::string& path, engine::Vec2i size, const std::vector<std::uint8_t>& pixels);

} // namespace platform
