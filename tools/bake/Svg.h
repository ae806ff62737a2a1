#pragma once

#include "Files.h"
#include "Image.h"

namespace bake {

/// Renders an SVG document to fill a picture of the given size. A failure is blamed on `source`.
Image renderSvg(const std::string& svg, int width, int height, const fs::path& source);

} // namespace bake
