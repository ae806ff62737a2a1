#pragma once

#include "Image.h"

#include <map>

namespace bake {

struct Page {
    Image image;
    std::map<std::size_t, PixelRect> places; ///< Where each picture went, by its index.
};

/// Packs pictures into few and small pages, each picture with a gutter of its own edge pixels.
/// Identical pictures share one place.
std::vector<Page> packPages(const std::vector<Image>& pictures);

} // namespace bake
