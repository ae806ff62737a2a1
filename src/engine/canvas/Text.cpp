/*
 * Lays out tagged text in its object's rectangle and draws it as quads from the glyph atlas.
 * Layout is lazy: the measuring methods and drawing first call refresh(), which compares the text,
 * style, box and CJK face with those of the last layout and does nothing if they match. Otherwise
 * it breaks the lines, shrinking the size if allowed until they fit. The layout works in ems, and
 * multiplying by the current size gives the object's units.
 */
#include "engine/canvas/Text.h"

#include "engine/canvas/GlyphAtlas.h"
#include "engine/core/App.h"

#include <fmt/format.h>

namespace engine {
namespace {

constexpr float BASELINE = 0.86f; // ems below a line's top: capitals and ideographs then look centred
constexpr float SHRINK_STEP = 0.95f;
constexpr float SLACK = 1e-3f; // a box that was sized from the text must hold it

/// The share of the spare room that lies before the text.
template <class Alignment>
float leadingShare(Alignment alignment)
{
    // Relies on the order of the enumerators: left and top give 0, the middle ones 0.5, right and
    // bottom 1.
    return float(alignment) * 0.5f;
}

} // namespace

Text::Text(std::string_view shown, const TextStyle& initial) : style(initial), _text(shown)
{
    raycastTarget = false;
}

void Text::setText(std::string_view shown)
{
    if (shown == _text)
        return;
    _text = shown;
    _textChanged = true;
}

void Text::setNumber(long long number)
{
    setText(fmt::format_int(number).c_str());
}

int Text::letterCount()
{
    refresh();
    return int(_layout.letters().size());
}

float Text::preferredWidth()
{
    refresh();
    // Uses the style's size rather than the shrunk one, so the box has no influence on the result.
    return _layout.naturalWidth() * style.size;
}

float Text::preferredHeight()
{
    refresh();
    return extent().y;
}

Rect Text::shownRect()
{
    refresh();
    // The vertical share is turned round because y points up: text at the top has all the spare
    // room below it.
    const Vec2 share{leadingShare(style.align), 1 - leadingShare(style.verticalAlign)};
    // In a box of width 0, a centred text 10 wide has -10 to spare and so begins 5 to the left.
    const Vec2 corner = object().rect().min + (_box - extent()) * share;
    return {corner, corner + extent()};
}

float Text::shownFontSize()
{
    refresh();
    return _size;
}

int Text::lineCount()
{
    refresh();
    return int(_layout.lines().size());
}

bool Text::overflows()
{
    refresh();
    return _overflows;
}

void Text::refresh()
{
    const Vec2 box = object().rect().size();
    // Only these changes call for new glyphs; a new size or box just breaks the same letters into
    // lines again.
    const bool newGlyphs = _textChanged || style.weight != _style.weight || fonts().preferredCjk != _cjk;
    if (!newGlyphs && style == _style && box == _box)
        return;
    _textChanged = false;
    _style = style;
    _box = box;
    _cjk = fonts().preferredCjk;

    if (newGlyphs)
        _layout.setText(_text, style.weight);
    _overflows = !layOut(style.size);
    // From 8 with a minimum of 7, the sizes tried are 8, 7.6, 7.22 and 7. If the last does not fit
    // either, it stays and the text counts as overflowing.
    while (_overflows && style.minSize > 0 && _size > style.minSize)
        _overflows = !layOut(std::max(_size * SHRINK_STEP, style.minSize));
}

/// True when it fits its box at this size.
bool Text::layOut(float size)
{
    _size = size;
    // A side of 0 sets no limit.
    const Vec2 limit{_box.x > 0 ? _box.x + SLACK : INFINITY, _box.y > 0 ? _box.y + SLACK : INFINITY};
    const bool wordsAreWhole = _layout.breakLines(style.wrap ? limit.x / size : INFINITY);
    return wordsAreWhole && extent().x <= limit.x && extent().y <= limit.y;
}

Vec2 Text::extent() const
{
    const auto lines = float(_layout.lines().size());
    // The first line counts as one em and each further one adds the spacing: three lines at 1.25
    // make 3.5 ems.
    return Vec2{_layout.width(), lines == 0 ? 0 : 1 + (lines - 1) * style.lineSpacing} * _size;
}

void Text::draw(DrawContext& context)
{
    if (_text.empty() || !context.visible || context.alpha * shownColor().a <= 0)
        return;
    // Under uneven scaling the longer axis decides, so the glyphs are fine enough for both.
    const float scale = std::max(length(context.transform.x), length(context.transform.y));
    const float pixels = shownFontSize() * scale * pixelsPerWorldUnit();
    if (pixels < 1)
        return;
    DrawContext own = context;
    own.sorting = sorting.value_or(context.sorting);
    // All outlines lie under all letters, or each would cut into its neighbour.
    if (style.outline > 0)
        addGlyphs(own, pixels, true);
    addGlyphs(own, pixels, false);
}

void Text::addGlyphs(const DrawContext& context, float pixels, bool outlines)
{
    GlyphAtlas& atlas = app().service<GlyphAtlas>();
    const Rect area = shownRect();
    // Letters with a tag colour and outlines do not use the text's own colour, but they still fade
    // with its alpha and take the tint.
    const Color fade = withAlpha(WHITE, color.a) * tint;
    const std::size_t limit = shownLetters < 0 ? _layout.letters().size() : std::size_t(shownLetters);

    Vec2 pen{0, area.max.y - BASELINE * _size};
    for (const TextLayout::Line& line : _layout.lines()) {
        pen.x = area.min.x + (area.size().x - line.width * _size) * leadingShare(style.align);
        // Line positions come from the full layout, so a limit on the letters hides the later ones
        // without moving the others.
        for (std::size_t i = line.begin; i < std::min(line.end, limit); ++i) {
            const TextLayout::Letter& letter = _layout.letters()[i];
            const GlyphAtlas::Entry glyph = atlas.get(letter.glyph, pixels, outlines ? style.outline : 0);
            const Color ink = outlines ? style.outlineColor : letter.color.value_or(withAlpha(color, 1));
            context.addQuad({pen + glyph.area.min * _size, pen + glyph.area.max * _size}, glyph.uv, glyph.texture,
                            ink * fade, material.get());
            pen.x += letter.advance * _size;
        }
        pen.y -= style.lineSpacing * _size;
    }
}

} // namespace engine
