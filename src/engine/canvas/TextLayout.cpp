/*
 * Turns text with colour tags into letters, each with a glyph, an advance and a colour, and then
 * cuts the letters into lines. Parsing happens once in setText. breakLines can run again for
 * another width, because lines are only index ranges into the letters and are rebuilt from
 * scratch.
 */
#include "engine/canvas/TextLayout.h"

#include <algorithm>
#include <charconv>

namespace engine {
namespace {

constexpr std::u32string_view NEVER_FIRST = U",.!?:;%)]}…‥’”、。，．！？：；％）］｝」』】〕〉》・ー～〜々ゝゞヽヾ"
                                            U"ぁぃぅぇぉっゃゅょゎァィゥェォッャュョヮヵヶ";
constexpr std::u32string_view NEVER_LAST = U"([{‘“（［｛「『【〔〈《";

bool isSpace(char32_t c)
{
    return c == U' ' || c == U'\u3000';
}

/// Chinese and Japanese, which are written without spaces. Korean has them, and breaks by words.
bool isUnspaced(char32_t c)
{
    // These letters lie inside the wide range tested next, so they are taken out to break by
    // words.
    const bool isHangulLetter = c >= 0x3130 && c <= 0x318f;
    return (c >= 0x2e80 && c <= 0x9fff && !isHangulLetter) || (c >= 0xf900 && c <= 0xfaff) ||
           (c >= 0xff00 && c <= 0xff9f);
}

// Of a run of spaces, only the place after the last one is a break, so spaces stay at the end of
// the line they follow.
bool canBreakBetween(char32_t left, char32_t right)
{
    if (isSpace(left) || isSpace(right))
        return !isSpace(right);
    if (NEVER_FIRST.find(right) != NEVER_FIRST.npos || NEVER_LAST.find(left) != NEVER_LAST.npos)
        return false;
    return isUnspaced(left) || isUnspaced(right);
}

/// Takes `<color=#rrggbb>` or `<color=#rrggbbaa>` off the front of the text, if it is there.
std::optional<Color> takeOpeningTag(std::string_view& text)
{
    constexpr std::string_view START = "<color=#";
    if (!text.starts_with(START))
        return {};
    std::uint32_t hex = 0;
    const char* first = text.data() + START.size();
    // Without a hex digit the count is 0, and an overlong number is still consumed whole, so both
    // fail the length test.
    const auto digits = std::size_t(std::from_chars(first, text.data() + text.size(), hex, 16).ptr - first);
    if ((digits != 6 && digits != 8) || !text.substr(START.size() + digits).starts_with('>'))
        return {};
    text.remove_prefix(START.size() + digits + 1);
    // With eight digits the low byte is alpha: ff000080 gives the colour ff0000 and 128 / 255,
    // about 0.5.
    return digits == 6 ? rgb(hex) : rgb(hex >> 8, float(hex & 255) / 255);
}

bool takeClosingTag(std::string_view& text)
{
    constexpr std::string_view TAG = "</color>";
    const bool found = text.starts_with(TAG);
    text.remove_prefix(found ? TAG.size() : 0);
    return found;
}

} // namespace

void TextLayout::setText(std::string_view text, FontWeight weight)
{
    Fonts& all = fonts();
    _letters.clear();
    _openColors.clear();
    while (!text.empty()) {
        if (const auto opened = takeOpeningTag(text)) {
            _openColors.push_back(*opened);
        } else if (takeClosingTag(text)) {
            // A closing tag with nothing open is dropped from the text all the same.
            if (!_openColors.empty())
                _openColors.pop_back();
        } else {
            const char32_t character = takeCharacter(text);
            // A newline borrows the space's glyph but keeps its own character, by which breakLines
            // finds it.
            const GlyphId glyph = all.find(character == U'\n' ? U' ' : character, weight);
            // Tags make no letters, so kerning also joins two letters that have a tag between
            // them.
            if (!_letters.empty())
                _letters.back().advance += all.kerning(_letters.back().character, character, weight);
            _letters.push_back({character, glyph, all.advance(glyph), {}});
            if (!_openColors.empty())
                _letters.back().color = _openColors.back();
        }
    }
    // At infinite width only newlines break, so the widest line is the natural width. These lines
    // stay until the next breakLines.
    breakLines(INFINITY);
    _naturalWidth = width();
}

bool TextLayout::breakLines(float width)
{
    _lines.clear();
    bool wordsAreWhole = true;
    std::size_t begin = 0, lastBreak = 0;
    float used = 0;
    for (std::size_t i = 0; i < _letters.size();) {
        const Letter& letter = _letters[i];
        if (i > begin && canBreakBetween(_letters[i - 1].character, letter.character))
            lastBreak = i;
        used += letter.advance;
        const bool isNewline = letter.character == U'\n';
        // The first letter of a line is taken even if it is too wide, or the loop would never
        // advance. Spaces may overhang, as addLine trims them.
        if (!isNewline && (used <= width || i == begin || isSpace(letter.character))) {
            ++i;
            continue;
        }
        // A break at or before `begin` belongs to an earlier line, so the word is cut before
        // letter i. With advances of 1 and a width of 5, "ab cde" overflows at e; lastBreak is 3,
        // and the lines are "ab" and "cde".
        const std::size_t end = isNewline || lastBreak <= begin ? i : lastBreak;
        wordsAreWhole &= isNewline || lastBreak > begin;
        addLine(begin, end);
        // After a wrap, i steps back to the break and the letters moved down are measured again. A
        // newline is skipped and belongs to no line.
        i = begin = isNewline ? end + 1 : end;
        used = 0;
    }
    // A text that ends in a newline gets an empty last line here, while an empty text has no
    // lines.
    if (!_letters.empty())
        addLine(begin, _letters.size());
    return wordsAreWhole;
}

void TextLayout::addLine(std::size_t begin, std::size_t end)
{
    while (end > begin && isSpace(_letters[end - 1].character))
        --end;
    Line& line = _lines.emplace_back(Line{begin, end, 0});
    for (std::size_t i = begin; i < end; ++i)
        line.width += _letters[i].advance;
}

float TextLayout::width() const
{
    // The maximum of an empty range is undefined, hence the test.
    return _lines.empty() ? 0 : std::ranges::max(_lines, {}, &Line::width).width;
}

// Uses the same tag readers as setText, so both drop the same tags. Other bytes are copied one by
// one, which keeps longer characters intact.
std::string withoutColorTags(std::string_view text)
{
    std::string plain;
    while (!text.empty()) {
        if (takeOpeningTag(text) || takeClosingTag(text))
            continue;
        plain += text.front();
        text.remove_prefix(1);
    }
    return plain;
}

} // namespace engine
