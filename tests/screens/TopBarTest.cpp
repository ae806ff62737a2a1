// The bar at the top of the play screen stays in front of the fight, however a boss makes its entrance.

#include "bosses/BossController.h"
#include "engine/canvas/Canvas.h"
#include "screens/play/MainUI.h"
#include "support/PlayTest.h"

#include <algorithm>

namespace {

// Starts as a box of no size on the first corner and widens over the rest, so the result does not
// depend on the order of the corners or on how the quad is turned.
Rect quadBounds(const Quad& quad)
{
    Rect bounds{quad.corners[0], quad.corners[0]};
    for (const Vec2 corner : quad.corners) {
        bounds.min = {std::min(bounds.min.x, corner.x), std::min(bounds.min.y, corner.y)};
        bounds.max = {std::max(bounds.max.x, corner.x), std::max(bounds.max.y, corner.y)};
    }
    return bounds;
}

bool isNear(const Rect& a, const Rect& b)
{
    return distance(a.min, b.min) < 0.01f && distance(a.max, b.max) < 0.01f;
}

class TopBarTest : public PlayTest, public testing::WithParamInterface<int> {
protected:
    /// What is wrong with the bar in this frame's picture, or nothing.
    static std::string fault()
    {
        DrawList quads;
        collectQuads(scene(), {.list = &quads}, ~0u);
        sortQuads(quads);
        // The bar's own quad is recognised by its place alone: the first in drawing order whose
        // bounds match the bar's.
        const Rect bar = worldRect(*game().ui->barBg);
        const auto back = std::ranges::find_if(quads, [&](const Quad& quad) { return isNear(quadBounds(quad), bar); });
        if (back == quads.end())
            return "the bar is not drawn";
        if (!back->opaque)
            return "what passes behind the bar shows through it";
        // Only quads after the bar in the sorted list can cover it; those before it are hidden
        // because it was found opaque. Interface quads may overlap, as the bar's own contents do.
        for (auto quad = back + 1; quad != quads.end(); ++quad)
            if (quad->sorting.layer != SortingLayer::Interface && quadBounds(*quad).overlaps(bar))
                return fmt::format("something of layer {} is drawn over the bar", int(quad->sorting.layer));
        return {};
    }
};

TEST_P(TopBarTest, NothingOfTheFightDrawsOverIt)
{
    run(fmt::format("level {} boss; endure on; chase boss != null", GetParam()));
    int frames = 0;
    std::string found;
    const int entrance = ticksUntil([&] {
        ++frames;
        // Keeps the first fault and goes on ticking, so the entrance is still followed to its end.
        if (found.empty())
            found = fault();
        return holds("boss.fighting == true");
    });
    ASSERT_GE(entrance, 0);
    EXPECT_EQ(found, "");
    run("wait 120"); // into the first attack
    EXPECT_EQ(fault(), "");
    // Guards against an empty pass: had the fight begun at once, hardly a frame would have been
    // looked at.
    EXPECT_GT(frames, 60) << "the entrance was not watched";
}

INSTANTIATE_TEST_SUITE_P(BossLevels, TopBarTest, testing::Values(0, 1, 2, 3, 4, 11, 12));

} // namespace
