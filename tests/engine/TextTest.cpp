/*
 * Checks text from decoding and line breaking to the quads that draw it. Layout tests measure real
 * glyph widths instead of assuming numbers, so a case states its line width as a sample string.
 * The drawing tests read the quads back to check colour, order, resolution and the glyphs' places
 * in the atlas textures.
 */
#include "engine/canvas/Text.h"

#include "support/CanvasTest.h"

#include <algorithm>

using namespace engine;

namespace {

using TextTest = CanvasTest;

/// The text with a bar at every break, when its lines are as wide as `room`.
std::u32string broken(std::string_view text, std::string_view room)
{
    TextLayout layout;
    layout.setText(room, FontWeight::Bold);
    // The little extra keeps rounding from breaking a line that is exactly as wide as the sample.
    const float width = layout.naturalWidth() + 0.05f;
    layout.setText(text, FontWeight::Bold);
    layout.breakLines(width);
    std::u32string result;
    for (const TextLayout::Line& line : layout.lines()) {
        for (std::size_t i = line.begin; i < line.end; ++i)
            result += layout.letters()[i].character;
        result += U'|';
    }
    return result;
}

} // namespace

TEST_F(TextTest, LinesBreakByTheRulesOfEachScript)
{
    // Where a break would leave a full stop or small kana at the start of a line, or an opening
    // bracket at its end, a neighbouring letter moves down too. Digits and Korean words stay
    // whole, but a word too long for a line is cut.
    const struct {
        const char *text, *room, *expected;
    } cases[] = {
        {"hop and hop on", "hop and h", "hop and|hop on|"},
        {"a\n\nb", "wide enough", "a||b|"},
        {"ooooo", "oo", "oo|oo|o|"},
        {"星星星星星", "星星星", "星星星|星星|"},
        {"星星星。星", "星星星", "星星|星。星|"},
        {"星星「星」", "星星「", "星星|「星」|"},
        {"スススッ", "ススス", "スス|スッ|"},
        {"星星100", "星星10", "星星|100|"},
        {"별별 별별별", "별별 별별", "별별|별별별|"},
    };
    for (const auto& each : cases)
        EXPECT_EQ(broken(each.text, each.room), decodeUtf8(each.expected)) << each.text;
}

TEST_F(TextTest, ItShrinksIntoItsBoxAndSaysWhenItCannot)
{
    auto& text = canvas.addChild().add<Text>("Wonderful", TextStyle{.size = 10, .minSize = 6});
    const float natural = text.preferredWidth();
    text.object().size = {natural, 30};
    EXPECT_EQ(text.shownFontSize(), 10);

    text.object().size.x = natural * 0.8f;
    EXPECT_FALSE(text.overflows());
    EXPECT_EQ(text.lineCount(), 1) << "shrinking comes before cutting a word";
    // Four fifths of the width allows a size of at most 8, and the tolerance accepts 7.59 to 8.01.
    EXPECT_NEAR(text.shownFontSize(), 7.8f, 0.21f);

    text.setText("Wonderfully wonderful");
    text.object().size.y = 8;
    EXPECT_TRUE(text.overflows());
    // The size stops at minSize even though the text still doesn't fit.
    EXPECT_EQ(text.shownFontSize(), 6);
}

TEST_F(TextTest, PairsAreKernedAndMissingGlyphsAreKnown)
{
    const auto widthOf = [&](const char* shown) { return canvas.addChild().add<Text>(shown).preferredWidth(); };
    EXPECT_LT(widthOf("AV"), widthOf("A") + widthOf("V") - 0.05f);
    EXPECT_TRUE(fonts().hasGlyph(U'é'));
    EXPECT_FALSE(fonts().hasGlyph(U'\U00013000'));
    // The first two bytes begin a three-byte letter that z cuts short, giving one replacement
    // character, and z survives. The lone continuation byte gives another.
    EXPECT_EQ(decodeUtf8("a\xe6\x98z\x80"), U"a\ufffdz\ufffd");
}

TEST_F(TextTest, TagsColourTheirLettersOverTheOutlinesAndFadeWithTheText)
{
    auto& text = canvas.addChild().add<Text>("a<color=#ff0000>b</color>c", TextStyle{.outline = 0.1f});
    text.color = {0, 0, 1, 0.5f};
    std::vector<Color> colors;
    for (const Quad& quad : quads())
        colors.push_back(quad.color);
    const Color outline{0, 0, 0, 0.5f};
    // The outlines come first, so no outline covers a neighbouring letter. The tag replaces the
    // colour but keeps the text's alpha of 0.5.
    EXPECT_EQ(colors, (std::vector<Color>{outline, outline, outline, text.color, {1, 0, 0, 0.5f}, text.color}));

    // Neither a two-digit colour nor an unclosed bracket makes a tag.
    text.setText("<color=#ff>1<2");
    EXPECT_EQ(text.plainText(), text.text()) << "what is not a tag is shown";
}

TEST_F(TextTest, GlyphsAreRasterisedOnceAndAtLeastAsLargeAsTheyAreShown)
{
    Object& object = canvas.addChild().add<Text>("M").object();
    for (const float scale : {0.3f, 1.0f, 2.7f, 5.0f}) {
        object.scale = Vec2{scale};
        const Quad quad = quads().at(0);
        const float shown = camera.worldToScreen(quad.corners[1]).x - camera.worldToScreen(quad.corners[0]).x;
        // Texels across the glyph against pixels across the screen: fewer texels would mean a
        // blurred, enlarged glyph.
        EXPECT_GE(quad.uv.size().x * float(quad.texture->size.x), shown);
        const int version = quad.texture->version;
        // Drawing again at the same scale must leave the texture unchanged, so the glyph was
        // reused.
        EXPECT_EQ(quads().at(0).texture->version, version);
    }
}

TEST_F(TextTest, AFullAtlasSpoilsNoGlyphOfTheFrame)
{
    canvas.addChild().add<Text>("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz",
                                TextStyle{.size = 58, .outline = 0.2f});
    const DrawList list = quads();
    // 52 letters, each with an outline and a face.
    ASSERT_EQ(list.size(), 104u);
    EXPECT_NE(list.front().texture, list.back().texture);
    for (const Quad& quad : list) {
        const auto overlaps = [&](const Quad& other) {
            // Glyph rectangles have their y ends swapped, so they are put in order before the
            // overlap test.
            const auto upright = [](Rect uv) { return Rect{{uv.min.x, uv.max.y}, {uv.max.x, uv.min.y}}; };
            return other.texture == quad.texture && upright(other.uv).overlaps(upright(quad.uv));
        };
        // The one match is the quad itself; a second would mean that two glyphs share atlas space.
        EXPECT_EQ(std::ranges::count_if(list, overlaps), 1);
    }
}
