#pragma once

#include "Files.h"
#include "Image.h"

#include <array>
#include <memory>

namespace bake {

/// A rectangle in SVG units, y down.
struct Box {
    double x = 0, y = 0, width = 0, height = 0;
};

/// One sprite of a sheet, ready to be rendered.
struct Sprite {
    fs::path file;
    std::string id;
    Box box;
    double scale = 0;
    std::array<double, 4> slice{}; ///< Left, top, right, bottom.
    bool sliced = false;

    std::string rootAttributes;
    std::shared_ptr<const std::string> definitions;
    std::string body;

    /// Renders the box, stretched a little if need be to cover whole pixels.
    Image render(double pixelsPerUnit) const;
};

/// Whether a file only holds definitions for other sheets.
bool isShared(const fs::path& file);

/// The shared files that sheets in `folder` may use, nearest first, looking no higher than `artRoot`.
std::vector<fs::path> sharedFilesFor(const fs::path& folder, const fs::path& artRoot);

/// The SVG files directly in a folder, sorted.
std::vector<fs::path> svgFilesIn(const fs::path& folder);

std::vector<Sprite> readSheet(const fs::path& file, const fs::path& artRoot);

} // namespace bake
