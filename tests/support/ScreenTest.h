#pragma once

#include "engine/canvas/Inspect.h"
#include "engine/canvas/TextLayout.h"
#include "support/GameTest.h"

/// The booted game, seen and touched as a player would.
class ScreenTest : public GameTest {
protected:
    static std::optional<Vec2> placeOf(std::string_view label)
    {
        for (const ReachableButton& each : reachableButtons())
            if (each.button->label == label)
                return each.point;
        return {};
    }

    /// Whether a paragraph that wraps leaves a word, or a character or two, alone on its last line.
    static bool leavesAWidow(Text& text)
    {
        constexpr float SHORTEST = 0.25f; // of the box's width
        const float width = text.object().size.x / text.shownFontSize();
        if (!text.style.wrap || width <= 0)
            return false;
        TextLayout layout;
        layout.setText(text.text(), text.style.weight);
        layout.breakLines(width);
        const auto& lines = layout.lines();
        const auto followsNewline = [&](std::size_t line) {
            return layout.letters()[lines[line].begin - 1].character == U'\n';
        };
        for (std::size_t i = 1; i < lines.size(); ++i) {
            const bool endsParagraph = i + 1 == lines.size() || followsNewline(i + 1);
            if (!followsNewline(i) && endsParagraph && lines[i].width < SHORTEST * width)
                return true;
        }
        return false;
    }

    static bool canReach(std::string_view label) { return placeOf(label).has_value(); }

    static bool shows(std::string_view text)
    {
        return std::ranges::any_of(visibleTexts(), [&](Text* each) { return each->plainText() == text; });
    }

    /// Screen pixels from the bottom left.
    void drag(Vec2 from, Vec2 to)
    {
        input().pointerDown(from);
        tick();
        input().pointerUp(to);
        tick();
    }

    void click(std::string_view label, int times = 1)
    {
        const std::optional<Vec2> place = placeOf(label);
        ASSERT_TRUE(place) << label << " is out of reach";
        for (int i = 0; i < times; ++i)
            drag(*place, *place);
    }

    /// Lets a video that has been asked for play to its end.
    void watchVideo()
    {
        ASSERT_GE(ticksUntil([] { return canReach("Video.skip"); }, 10), 0);
        ASSERT_GE(ticksUntil([] { return !canReach("Video.skip"); }), 0);
        tick(2);
    }
};
