#pragma once

#include "engine/core/Math.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

struct FT_LibraryRec_;

namespace engine {

enum class FontWeight { Bold, Regular };
/// The same character is drawn differently in each of these.
enum class CjkFace { Simplified, Traditional, Japanese, Korean };

struct GlyphId {
    std::uint8_t face = 0;
    std::uint16_t index = 0; ///< 0 is the box that stands for a missing character.
};

struct GlyphBitmap {
    Vec2i size{0};
    Vec2i topLeft{0};                   ///< From the pen, with y up.
    std::vector<std::uint8_t> coverage; ///< From the top row down.
};

/// The baked fonts, each opened when it is first needed. Lengths are in ems.
class Fonts {
public:
    Fonts();
    ~Fonts();

    CjkFace preferredCjk = CjkFace::Simplified; ///< Texts follow a change by themselves.

    /// From the Latin font, else from the preferred CJK face, else from any other.
    GlyphId find(char32_t character, FontWeight weight);
    bool hasGlyph(char32_t character);
    float advance(GlyphId glyph);
    float kerning(char32_t left, char32_t right, FontWeight weight);
    /// The glyph at `emPixels`, grown by `outlinePixels` on every side.
    GlyphBitmap rasterise(GlyphId glyph, int emPixels, float outlinePixels);

private:
    struct Face;
    static constexpr std::array FILES{"bold", "regular", "sc", "tc", "ja", "ko"};

    Face& face(std::size_t index);

    std::shared_ptr<FT_LibraryRec_> _library;
    std::array<std::unique_ptr<Face>, FILES.size()> _faces;
};

Fonts& fonts();

/// Bytes that are not UTF-8 become the replacement character.
std::u32string decodeUtf8(std::string_view text);
/// Takes the first character off a text that is not empty.
char32_t takeCharacter(std::string_view& text);

} // namespace engine
