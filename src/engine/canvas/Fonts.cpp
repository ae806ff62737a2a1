/*
 * Opens font files on first use and provides what text needs from them: glyph lookup with
 * fallbacks, advances, kerning and bitmaps. FreeType supplies the outlines and HarfBuzz the
 * kerning. A GlyphId names its face as well as its glyph, so what find() returns can go to
 * advance() and rasterise() without the weight. Advances and kerning are in ems, bitmaps in
 * pixels. The UTF-8 decoding at the end needs no font.
 */
#include "engine/canvas/Fonts.h"

#include "engine/core/App.h"
#include "engine/core/Files.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H
#include FT_STROKER_H
#include <hb.h>

#include <algorithm>
#include <bit>

namespace engine {
namespace {

// The faces before this one are indexed by FontWeight, those from here on by preferredCjk.
constexpr std::size_t FIRST_CJK_FACE = 2;
constexpr float SUBPIXELS = 64; // FreeType's fixed point

GlyphBitmap copyOf(const FT_BitmapGlyphRec& glyph)
{
    const FT_Bitmap& bitmap = glyph.bitmap;
    GlyphBitmap copy{{bitmap.width, bitmap.rows}, {glyph.left, glyph.top}, {}};
    for (int y = 0; y < copy.size.y; ++y) {
        // The pitch is the distance between rows and can exceed the width, so rows are copied one
        // by one to drop the padding.
        const unsigned char* row = bitmap.buffer + y * bitmap.pitch;
        copy.coverage.insert(copy.coverage.end(), row, row + bitmap.width);
    }
    return copy;
}

void grow(FT_Library library, FT_Glyph& glyph, float pixels)
{
    FT_Stroker stroker = nullptr;
    if (FT_Stroker_New(library, &stroker) != 0)
        return;
    // The radius is in 1/64 pixel: 2 pixels become 128.
    FT_Stroker_Set(stroker, FT_Fixed(pixels * SUBPIXELS), FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
    // Keeps only the outer border, which covers the glyph's body too. The last argument frees the
    // old glyph as the new one replaces it.
    FT_Glyph_StrokeBorder(&glyph, stroker, false, true);
    FT_Stroker_Done(stroker);
}

} // namespace

// One font file, open in both libraries. Neither copies `bytes`, so the string must stay in place
// until the destructor has released them; a copy of the struct would also release them twice.
struct Fonts::Face {
    Face(FT_Library library, const std::string& path) : bytes(readFile(path))
    {
        if (FT_New_Memory_Face(library, reinterpret_cast<const FT_Byte*>(bytes.data()), FT_Long(bytes.size()), 0,
                               &outlines) != 0)
            throw AssetError(path + " is damaged");
        hb_blob_t* blob = hb_blob_create(bytes.data(), unsigned(bytes.size()), HB_MEMORY_MODE_READONLY, {}, {});
        hb_face_t* tables = hb_face_create(blob, 0);
        shaper = hb_font_create(tables);
        // The font holds its own reference to the face, and the face to the blob, so the local
        // ones can go.
        hb_face_destroy(tables);
        hb_blob_destroy(blob);
    }
    Face(const Face&) = delete;
    Face& operator=(const Face&) = delete;
    ~Face()
    {
        hb_buffer_destroy(buffer);
        hb_font_destroy(shaper);
        FT_Done_Face(outlines);
    }

    float toEms(long units) const { return float(units) / float(outlines->units_per_EM); }

    /// FreeType can't read the kerning of an OpenType font, so the pair is shaped and measured.
    float measureKerning(char32_t left, char32_t right) const
    {
        const hb_codepoint_t pair[] = {left, right};
        // A ligature would merge the pair into one glyph and leave nothing to measure.
        const hb_feature_t noLigatures{HB_TAG('l', 'i', 'g', 'a'), 0, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END};
        // The buffer is reused, and clearing it also resets direction and script, so both are set
        // again for each pair.
        hb_buffer_clear_contents(buffer);
        hb_buffer_add_codepoints(buffer, pair, 2, 0, 2);
        hb_buffer_set_direction(buffer, HB_DIRECTION_LTR);
        hb_buffer_set_script(buffer, HB_SCRIPT_LATIN);
        hb_shape(shaper, buffer, &noLigatures, 1);
        if (hb_buffer_get_length(buffer) != 2)
            return 0;
        const hb_codepoint_t first = hb_buffer_get_glyph_infos(buffer, nullptr)->codepoint;
        // Kerning shows as a change in the first glyph's advance: 560 units in the pair against
        // 600 alone is -40, or -0.04 em at 1000 units per em.
        return toEms(hb_buffer_get_glyph_positions(buffer, nullptr)->x_advance -
                     hb_font_get_glyph_h_advance(shaper, first));
    }

    std::string bytes;
    FT_Face outlines = nullptr;
    hb_font_t* shaper = nullptr;
    hb_buffer_t* buffer = hb_buffer_create();
    std::map<std::pair<char32_t, char32_t>, float> kernings;
};

Fonts::Fonts()
{
    FT_Library library = nullptr;
    if (FT_Init_FreeType(&library) != 0)
        throw std::runtime_error("FreeType could not start");
    _library.reset(library, FT_Done_FreeType);
}

// Defined here because destroying the faces needs the complete Face type.
Fonts::~Fonts() = default;

Fonts::Face& Fonts::face(std::size_t index)
{
    if (!_faces[index])
        _faces[index] =
            std::make_unique<Face>(_library.get(), assets().path(std::string("fonts/") + FILES[index] + ".otf"));
    return *_faces[index];
}

GlyphId Fonts::find(char32_t character, FontWeight weight)
{
    const auto lookIn = [&](std::size_t index) {
        return GlyphId{std::uint8_t(index), std::uint16_t(FT_Get_Char_Index(face(index).outlines, character))};
    };
    const GlyphId latin = lookIn(std::size_t(weight));
    // Index 0 is the glyph for a missing character. The search goes on through the preferred CJK
    // face and then the others, whatever the weight; if all fail, the Latin face's index 0 is
    // returned.
    if (latin.index != 0)
        return latin;
    GlyphId found = lookIn(FIRST_CJK_FACE + std::size_t(preferredCjk));
    for (std::size_t other = FIRST_CJK_FACE; found.index == 0 && other < FILES.size(); ++other)
        found = lookIn(other);
    return found.index != 0 ? found : latin;
}

bool Fonts::hasGlyph(char32_t character)
{
    return character == U'\n' ||
           (find(character, FontWeight::Bold).index != 0 && find(character, FontWeight::Regular).index != 0);
}

float Fonts::advance(GlyphId glyph)
{
    const Face& font = face(glyph.face);
    FT_Fixed units = 0;
    // Unscaled font units don't depend on the pixel size that rasterise() last set on the same
    // face.
    FT_Get_Advance(font.outlines, glyph.index, FT_LOAD_NO_SCALE, &units);
    return font.toEms(units);
}

float Fonts::kerning(char32_t left, char32_t right, FontWeight weight)
{
    // Only letters are kerned: figures keep their places as a counter runs.
    const auto isKerned = [](char32_t c) { return c > U' ' && c <= U'ÿ' && (c < U'0' || c > U'9'); };
    if (!isKerned(left) || !isKerned(right))
        return 0;
    Face& font = face(std::size_t(weight));
    // A new entry starts at 0 and is measured once. Each face has its own map, so the weight is
    // not part of the key.
    const auto [entry, isNew] = font.kernings.try_emplace({left, right});
    if (isNew)
        entry->second = font.measureKerning(left, right);
    return entry->second;
}

GlyphBitmap Fonts::rasterise(GlyphId glyph, int emPixels, float outlinePixels)
{
    const FT_Face font = face(glyph.face).outlines;
    FT_Glyph shape = nullptr;
    // FT_Get_Glyph copies the glyph out of the face's slot, so that grow() can replace it. If any
    // step fails, the bitmap is empty.
    if (FT_Set_Pixel_Sizes(font, 0, FT_UInt(emPixels)) != 0 ||
        FT_Load_Glyph(font, glyph.index, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0 ||
        FT_Get_Glyph(font->glyph, &shape) != 0)
        return {};
    if (outlinePixels > 0)
        grow(_library.get(), shape, outlinePixels);
    const bool drawn = FT_Glyph_To_Bitmap(&shape, FT_RENDER_MODE_NORMAL, nullptr, true) == 0;
    // Takes ownership only now, because both grow() and the conversion can free the old glyph and
    // change the pointer.
    const std::unique_ptr<FT_GlyphRec, void (*)(FT_Glyph)> owned(shape, FT_Done_Glyph);
    return drawn ? copyOf(*reinterpret_cast<FT_BitmapGlyph>(shape)) : GlyphBitmap{};
}

Fonts& fonts()
{
    return app().service<Fonts>();
}

// Removes one character from the front of the text, which must not be empty. A broken sequence
// gives U+FFFD.
char32_t takeCharacter(std::string_view& text)
{
    constexpr char32_t REPLACEMENT = 0xfffd;
    const auto lead = std::uint8_t(text.front());
    // The leading one bits give the length in bytes: 0 for ASCII, 2 for 0xC3. A count of 1 marks a
    // continuation byte, which can't come first.
    const int length = std::countl_one(lead);
    text.remove_prefix(1);
    if (length == 1 || length > 4)
        return REPLACEMENT;
    // For the bytes C3 A9 the mask is 0x7f >> 2 = 0x1f, which leaves 3; then 3 << 6 | 0x29 = 0xE9,
    // an é.
    char32_t character = lead & 0x7f >> length;
    for (int i = 1; i < length; ++i) {
        // The unexpected byte is not removed, so the next call starts with it.
        if (text.empty() || (text.front() & 0xc0) != 0x80)
            return REPLACEMENT;
        character = character << 6 | (text.front() & 0x3f);
        text.remove_prefix(1);
    }
    return character;
}

std::u32string decodeUtf8(std::string_view text)
{
    std::u32string characters;
    while (!text.empty())
        characters += takeCharacter(text);
    return characters;
}

} // namespace engine
