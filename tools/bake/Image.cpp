/*
 * Trims, combines and encodes pictures in memory, and builds stb's PNG writer with zlib as its
 * compressor. Drawing relies on premultiplied alpha, so unpremultiply belongs after the last
 * blend, and toPng stores the pixels as it finds them. Pixel access checks no bounds, so areas and
 * positions must lie inside the picture.
 */
#include "Image.h"

#include <algorithm>
#include <cstdlib>
#include <stdexcept>
#include <zlib.h>

namespace {

/// Several times faster than stb's own compressor.
unsigned char* deflateWithZlib(unsigned char* data, int size, int* packedSize, int /*quality*/)
{
    constexpr int LEVEL = 3;
    // The bound covers the worst case, so data that does not shrink still fits.
    uLongf capacity = compressBound(size);
    // stb releases the result with free(), so it has to come from malloc.
    auto* packed = static_cast<unsigned char*>(std::malloc(capacity));
    if (!packed || compress2(packed, &capacity, data, size, LEVEL) != Z_OK) {
        std::free(packed);
        return nullptr;
    }
    *packedSize = static_cast<int>(capacity);
    return packed;
}

} // namespace

// stb reads this macro when its implementation is compiled, so it must be defined before the
// include.
#define STBIW_ZLIB_COMPRESS deflateWithZlib
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>

namespace bake {

PixelRect Image::visibleArea() const
{
    // The edges start out crossed, so `right` is still -1 if no pixel is visible.
    int left = width, top = height, right = -1, bottom = -1;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            if (at(x, y).a == 0)
                continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = y;
        }
    }
    if (right < 0)
        return {0, 0, 1, 1};
    left = std::max(left - 1, 0);
    top = std::max(top - 1, 0);
    // Adding 2 turns the last visible pixel into an end and adds the margin. With columns 3 to 5
    // visible in a width of 10, left is 2 and the end 7, so the width is 5. At the picture's edge
    // the margin is left out.
    return {left, top, std::min(right + 2, width) - left, std::min(bottom + 2, height) - top};
}

Image Image::cropped(PixelRect area) const
{
    Image part(area.width, area.height);
    for (int y = 0; y < area.height; ++y)
        std::copy_n(&at(area.x, area.y + y), area.width, &part.at(0, y));
    return part;
}

bool Image::isOpaque() const
{
    return std::ranges::all_of(pixels, [](Pixel pixel) { return pixel.a == 255; });
}

void Image::paste(const Image& source, int x, int y, int border)
{
    for (int row = -border; row < source.height + border; ++row)
        for (int column = -border; column < source.width + border; ++column)
            at(x + column, y + row) =
                source.at(std::clamp(column, 0, source.width - 1), std::clamp(row, 0, source.height - 1));
}

void Image::draw(const Image& source, int x, int y)
{
    for (int row = 0; row < source.height; ++row) {
        for (int column = 0; column < source.width; ++column) {
            const Pixel over = source.at(column, row);
            Pixel& under = at(x + column, y + row);
            // With premultiplied alpha no colour exceeds its alpha, so the sum stays within 255:
            // red 128 at alpha 128 over an opaque red 255 gives 128 + 127.
            for (const auto channel : {&Pixel::r, &Pixel::g, &Pixel::b, &Pixel::a})
                under.*channel = over.*channel + under.*channel * (255 - over.a) / 255;
        }
    }
}

void Image::unpremultiply()
{
    // Adding half the alpha rounds to the nearest value: red 64 at alpha 128 becomes 128. Clear
    // pixels are skipped, as they would divide by zero.
    for (Pixel& pixel : pixels)
        if (pixel.a != 0)
            for (const auto channel : {&Pixel::r, &Pixel::g, &Pixel::b})
                pixel.*channel = std::min(255, (pixel.*channel * 255 + pixel.a / 2) / pixel.a);
}

std::string Image::toPng() const
{
    std::string png;
    const auto append = [](void* target, void* bytes, int size) {
        static_cast<std::string*>(target)->append(static_cast<const char*>(bytes), size);
    };
    if (!stbi_write_png_to_func(append, &png, width, height, sizeof(Pixel), pixels.data(), 0))
        throw std::runtime_error("out of memory while encoding a picture");
    return png;
}

} // namespace bake
