#pragma once

#include "Files.h"

namespace bake {

/// Writes a labelled picture of every sprite in the given files and folders, at `zoom` pixels to a unit.
void writeContactSheet(const std::vector<fs::path>& sources, double zoom, const fs::path& output);

/// Writes one sprite as an ordinary PNG, centred in a square of `size` pixels.
void writeSprite(const fs::path& artRoot, const fs::path& spritePath, int size, const fs::path& output);

} // namespace bake
