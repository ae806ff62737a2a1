#pragma once

#include "engine/canvas/Fonts.h"

#include <optional>

namespace engine {

/// A text as glyphs in lines. Lengths are in ems.
class TextLayout {
public:
    struct Letter {
        char32_t character;
        GlyphId glyph;
        float advance; ///< With the kerning towards the next letter.
        std::optional<Color> color;
    };

    struct Line {
        std::size_t begin, end; ///< Its letters, without the spaces at which it was broken.
        float width;
    };

    /// Reads the text and its colour tags.
    void setText(std::string_view text, FontWeight weight);
    /// False when a word that is wider than `width` had to be cut.
    bool breakLines(float width);

    const std::vector<Letter>& letters() const { return _letters; }
    const std::vector<Line>& lines() const { return _lines; }
    float width() const;
    /// The width with no breaks but the text's own.
    float naturalWidth() const { return _naturalWidth; }

private:
    void addLine(std::size_t begin, std::size_t end);

    std::vector<Letter> _letters;
    std::vector<Line> _lines;
    std::vector<Color> _openColors;
    float _naturalWidth = 0;
};

std::string withoutColorTags(std::string_view text);

} // namespace engine
