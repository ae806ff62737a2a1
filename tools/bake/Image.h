#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace bake {

struct Pixel {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;

    bool operator==(const Pixel&) const = default;
};

struct PixelRect {
    int x = 0, y = 0, width = 0, height = 0;
};

/// Pixels with premultiplied alpha, top row first.
struct Image {
    int width = 0, height = 0;
    std::vector<Pixel> pixels;

    Image() = default;
    Image(int columns, int rows) : width(columns), height(rows), pixels(std::size_t(columns) * rows) {}

    bool operator==(const Image&) const = default;
    Pixel& at(int x, int y) { return pixels[std::size_t(y) * width + x]; }
    const Pixel& at(int x, int y) const { return pixels[std::size_t(y) * width + x]; }

    /// What is visible, plus one clear pixel all round so that edges filter smoothly. One pixel if nothing is.
    PixelRect visibleArea() const;
    Image cropped(PixelRect area) const;
    bool isOpaque() const;

    /// Copies `source` to (x, y) and repeats its edge pixels `border` times outwards.
    void paste(const Image& source, int x, int y, int border = 0);
    /// Blends `source` over this image at (x, y).
    void draw(const Image& source, int x, int y);
    /// Converts to the straight alpha that other programs expect.
    void unpremultiply();

    std::string toPng() const;
};

} // namespace bake
