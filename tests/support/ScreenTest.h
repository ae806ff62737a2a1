#pragma once

#include "engine/canvas/Inspect.h"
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
