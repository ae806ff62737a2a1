#pragma once

#include "engine/canvas/Graphic.h"
#include "engine/canvas/TextLayout.h"

namespace engine {

enum class Align { Left, Center, Right };
enum class VerticalAlign { Top, Middle, Bottom };

struct TextStyle {
    float size = 8;    ///< The em, in the object's units.
    float minSize = 0; ///< When set, a text that overflows its box shrinks as far as this.
    FontWeight weight = FontWeight::Bold;
    Align align = Align::Center;
    VerticalAlign verticalAlign = VerticalAlign::Middle;
    bool wrap = true;
    float lineSpacing = 1.25f; ///< In ems.
    float outline = 0;         ///< Its width in ems; about 0.12 looks right.
    Color outlineColor = BLACK;

    bool operator==(const TextStyle&) const = default;
};

/// UTF-8 text with `<color=#rrggbb>...</color>` tags, in its object's rectangle. A side of the rectangle that is 0
/// sets no limit, and the text is then aligned on the object's position.
class Text : public Graphic {
public:
    explicit Text(std::string_view shown = {}, const TextStyle& initial = {});

    TextStyle style;
    std::optional<Sorting> sorting; ///< For a text in the world; on a canvas it sorts like everything else.
    int shownLetters = -1;          ///< When not negative, only that many are drawn, each in its final place.

    const std::string& text() const { return _text; }
    void setText(std::string_view shown);
    void setNumber(long long number);
    std::string plainText() const { return withoutColorTags(_text); }
    int letterCount();

    /// The width that it would take unwrapped and unshrunk.
    float preferredWidth();
    /// The height of its lines as they are shown.
    float preferredHeight();
    /// What the lines cover, in the object's space.
    Rect shownRect();
    /// `style.size`, or what it has shrunk to.
    float shownFontSize();
    int lineCount();
    bool overflows();

    void draw(DrawContext& context) override;

private:
    void refresh();
    bool layOut(float size);
    Vec2 extent() const;
    void addGlyphs(const DrawContext& context, float pixels, bool outlines);

    std::string _text;
    TextLayout _layout;
    float _size = 0;
    bool _overflows = false;

    // What the layout was made for
    bool _textChanged = true;
    TextStyle _style;
    Vec2 _box{0};
    CjkFace _cjk{};
};

} // namespace engine
