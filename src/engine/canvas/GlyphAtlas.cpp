/*
 * Turns a glyph at a given size on the screen into an area and a uv on a shared texture page,
 * drawing it there when first asked for. A request is rounded to a few em sizes and looked up; on
 * a miss the glyph's coverage is copied to a free place on a shelf of the current page. When no
 * shelf fits, the page is set aside, the lookup is emptied and a blank page begins. Set-aside
 * pages are freed by the first request in a later frame, so an entry's texture must not be kept
 * beyond its frame.
 */
#include "engine/canvas/GlyphAtlas.h"

#include "engine/core/App.h"
#include "engine/render/Camera.h"

#include <algorithm>

namespace engine {
namespace {

constexpr int MARGIN = 1; // empty pixels around a glyph, for the filter to fade into
constexpr int SHELF_STEP = 8;
constexpr float OUTLINE_STEPS = 4; // to a pixel

/// Text that grows or shrinks passes through these few sizes, instead of a new one every frame.
constexpr std::array EM_SIZES{16, 24, 32, 42, 54, 70, 90, 120, 160, 220};

// For 20 pixels the wanted size is 28, which gives 32; for 60 it is 60 itself, which gives 70.
// Above 220 the largest size is stretched.
int emSizeFor(float pixels)
{
    // Small glyphs are drawn larger than they are shown, which keeps them sharp between two pixels.
    const float wanted = std::max(pixels, std::min(pixels * 1.4f, 54.0f));
    const auto found = std::ranges::find_if(EM_SIZES, [&](int size) { return float(size) >= wanted; });
    return found == EM_SIZES.end() ? EM_SIZES.back() : *found;
}

int screenHeight()
{
    return app().graphics ? app().graphics->screenSize().y : app().config.screenSize.y;
}

} // namespace

float pixelsPerWorldUnit()
{
    const Camera* camera = Camera::main();
    return camera ? float(screenHeight()) / camera->viewSize().y : 1;
}

GlyphAtlas::Entry GlyphAtlas::get(GlyphId glyph, float pixels, float outline)
{
    if (!_fullPages.empty() && _filledInFrame != gameTime().frameCount)
        _fullPages.clear();

    const int emPixels = emSizeFor(pixels);
    // Counts quarter pixels, so that nearly equal outlines share an entry: 0.12 ems at 32 pixels
    // gives 15 steps, or 3.75 pixels. The greatest count, 440, fits the key's low 16 bits.
    const auto steps = std::uint16_t(std::clamp(outline, 0.0f, 0.5f) * float(emPixels) * OUTLINE_STEPS + 0.5f);
    const std::uint64_t key =
        std::uint64_t(glyph.face) << 48 | std::uint64_t(glyph.index) << 32 | std::uint64_t(emPixels) << 16 | steps;
    if (const auto found = _entries.find(key); found != _entries.end())
        return found->second;
    // Adding may start a new page, which clears the entries, so this one is stored only
    // afterwards.
    const Entry added = add(fonts().rasterise(glyph, emPixels, float(steps) / OUTLINE_STEPS), emPixels);
    return _entries[key] = added;
}

GlyphAtlas::Entry GlyphAtlas::add(const GlyphBitmap& bitmap, int emPixels)
{
    // The empty entry is cached too, so a space is not rasterised at each use.
    if (bitmap.coverage.empty())
        return {};
    // This may replace the page, so it must come before any use of its pixels.
    const Vec2i corner = reserve(bitmap.size + 2 * MARGIN) + MARGIN;
    const std::uint8_t* from = bitmap.coverage.data();
    for (int y = 0; y < bitmap.size.y; ++y) {
        std::uint8_t* to = &_page->pixels[std::size_t((corner.y + y) * _page->size.x + corner.x) * 4];
        for (int x = 0; x < bitmap.size.x; ++x, to += 4)
            to[0] = to[1] = to[2] = to[3] = *from++;
    }
    ++_page->version;

    // The quad reaches half way into the margin, so that the glyph's soft edge is not cut off.
    const Vec2 extent = Vec2{bitmap.size} + float(MARGIN);
    const Vec2 topLeft = Vec2{bitmap.topLeft} + Vec2{-0.5f, 0.5f} * float(MARGIN);
    const Vec2 texel = Vec2{corner} - 0.5f * MARGIN;
    const Vec2 down{0, extent.y}, across{extent.x, 0}, page{_page->size};
    // Rows are stored from the top down, so the bottom of the quad takes the larger v.
    return {_page.get(),
            {(topLeft - down) / float(emPixels), (topLeft + across) / float(emPixels)},
            {(texel + down) / page, (texel + across) / page}};
}

Vec2i GlyphAtlas::reserve(Vec2i size)
{
    // Rounding up lets glyphs of similar height share a shelf: 19 rows take a shelf of 24.
    const int height = (size.y + SHELF_STEP - 1) / SHELF_STEP * SHELF_STEP;
    for (Shelf& shelf : _shelves)
        if (shelf.height == height && shelf.used + size.x <= _page->size.x)
            return {std::exchange(shelf.used, shelf.used + size.x), shelf.y};

    const auto top = [this] { return _shelves.empty() ? 0 : _shelves.back().y + _shelves.back().height; };
    if (!_page || top() + height > _page->size.y)
        startPage();
    // The top is worked out again here, because a new page has no shelves and starts at 0.
    _shelves.push_back({top(), height, size.x});
    return {0, _shelves.back().y};
}

void GlyphAtlas::startPage()
{
    constexpr int LARGE_SCREEN = 1400;
    // Quads already added in this frame still point to the old texture, so it is kept alive.
    if (_page)
        _fullPages.push_back(std::move(_page));
    _filledInFrame = gameTime().frameCount;
    _shelves.clear();
    _entries.clear();
    _page = std::make_unique<Texture>();
    _page->size = Vec2i{screenHeight() > LARGE_SCREEN ? 2048 : 1024};
    _page->pixels = std::vector<std::uint8_t>(std::size_t(_page->size.x * _page->size.y) * 4);
}

} // namespace engine
