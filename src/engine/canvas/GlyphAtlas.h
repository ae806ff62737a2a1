#pragma once

#include "engine/canvas/Fonts.h"
#include "engine/render/Texture.h"

#include <unordered_map>

namespace engine {

/// The glyphs that have been drawn lately, in white on one page. When the page is full it starts afresh.
class GlyphAtlas {
public:
    struct Entry {
        Texture* texture = nullptr;
        Rect area; ///< In ems from the pen; empty for a space.
        Rect uv;
    };

    /// The glyph for an em that covers `pixels` of the screen, grown by `outline` ems. Good for the current frame.
    Entry get(GlyphId glyph, float pixels, float outline);

private:
    struct Shelf {
        int y, height, used;
    };

    Entry add(const GlyphBitmap& bitmap, int emPixels);
    Vec2i reserve(Vec2i size);
    void startPage();

    std::unique_ptr<Texture> _page;
    std::vector<std::unique_ptr<Texture>> _fullPages; ///< Kept for the quads of the frame in which they filled up.
    int _filledInFrame = 0;
    std::vector<Shelf> _shelves;
    std::unordered_map<std::uint64_t, Entry> _entries;
};

/// The pixels that one world unit covers on the real screen.
float pixelsPerWorldUnit();

} // namespace engine
