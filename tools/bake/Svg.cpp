/*
 * Renders SVG text with librsvg through a cairo surface that draws straight into the picture's own
 * pixels. Afterwards the channels are put into the order that Pixel uses, but colours stay
 * multiplied by their alpha.
 */
#include "Svg.h"

#include <cstring>
#include <fmt/format.h>
#include <librsvg/rsvg.h>
#include <memory>

namespace bake {
namespace {

constexpr int MAX_SIDE = 32767; // cairo's limit

template <typename T, typename Release>
auto owned(T* object, Release release)
{
    return std::unique_ptr<T, Release>(object, release);
}

[[noreturn]] void fail(GError* error, const fs::path& source)
{
    // The message is copied before the error that owns it is freed, and line breaks become spaces
    // to keep it on one line.
    const std::string message = error ? g_strdelimit(error->message, "\n", ' ') : "cannot be rendered";
    g_clear_error(&error);
    throw Error(source, message);
}

/// Cairo keeps a pixel as one ARGB word.
void reorderChannels(Image& image)
{
    for (Pixel& pixel : image.pixels) {
        std::uint32_t argb;
        std::memcpy(&argb, &pixel, sizeof argb);
        // Shifting the whole word works in either byte order: 0xff43306f becomes 43, 30, 6f, ff.
        pixel = {std::uint8_t(argb >> 16), std::uint8_t(argb >> 8), std::uint8_t(argb), std::uint8_t(argb >> 24)};
    }
}

} // namespace

Image renderSvg(const std::string& svg, int width, int height, const fs::path& source)
{
    if (width > MAX_SIDE || height > MAX_SIDE)
        throw Error(source, fmt::format("a picture of {} x {} pixels is too large", width, height));

    GError* error = nullptr;
    const auto* bytes = reinterpret_cast<const guint8*>(svg.data());
    const auto handle = owned(rsvg_handle_new_from_data(bytes, svg.size(), &error), g_object_unref);
    if (!handle)
        fail(error, source);

    Image image(width, height);
    // The surface borrows the pixels, so they must not be reallocated while it exists.
    const auto surface =
        owned(cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(image.pixels.data()),
                                                  CAIRO_FORMAT_ARGB32, width, height, width * sizeof(Pixel)),
              cairo_surface_destroy);
    const auto context = owned(cairo_create(surface.get()), cairo_destroy);
    const RsvgRectangle viewport{0, 0, double(width), double(height)};
    if (!rsvg_handle_render_document(handle.get(), context.get(), &viewport, &error))
        fail(error, source);
    // Cairo may hold back drawing, so it must finish before the pixels are touched directly.
    cairo_surface_flush(surface.get());
    reorderChannels(image);
    return image;
}

} // namespace bake
