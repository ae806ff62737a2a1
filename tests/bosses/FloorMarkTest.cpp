// Every hit of these attacks lands on a cell that a warning on the floor had marked in time to step away.

#include "board/hazards/WarningLane.h"
#include "bosses/BossBase.h"
#include "bosses/BossController.h"
#include "bosses/CellMarks.h"
#include "support/PlayTest.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <set>

namespace {

struct Threat {
    const char* name;
    int level;
    const char* attack;
};

const Threat THREATS[] = {
    {"drops", 1, "Drop"}, {"cards", 2, "ClownPoker"}, {"notes", 4, "Music"}, {"bats", 11, "callBat"}};

constexpr int WARNING = 12; // frames, about as long as a step
constexpr int LONGEST_WATCH = 40 * TICKS_PER_SECOND;

using Place = std::pair<int, int>;

class FloorMarkTest : public PlayTest, public testing::WithParamInterface<Threat> {
protected:
    /// The cells under every warning in sight: boss marks, and the lanes of the board's own hazards.
    static std::set<Place> markedCells()
    {
        const Object& space = *game().boss->current()->root;
        std::set<Place> cells;
        const auto add = [&](const Object& mark) {
            const Vec2 at = space.toLocal(mark.worldPosition()) / Setting::gridSize;
            cells.emplace(int(std::lround(at.x)), int(std::lround(at.y)));
        };
        for (const SpriteRenderer* mark : scene().getAll<SpriteRenderer>())
            if (mark->sortingLayer == SortingLayer::Board && mark->sortingOrder >= FLOOR_MARK_ORDER)
                add(mark->object());
        for (const WarningLane* lane : scene().getAll<WarningLane>())
            for (int i = 0; i < lane->object().childCount(); ++i)
                if (lane->object().child(i).isShown())
                    add(lane->object().child(i));
        return cells;
    }

    /// The cells that a body there could be hit on: both ends of a step under way.
    static std::vector<Place> cellsUnder(Vec2 position)
    {
        const Vec2 at = position / Setting::gridSize;
        std::vector<Place> cells;
        for (const float x : {std::floor(at.x), std::ceil(at.x)})
            for (const float y : {std::floor(at.y), std::ceil(at.y)})
                cells.emplace_back(int(x), int(y));
        return cells;
    }
};

TEST_P(FloorMarkTest, EveryHitLandsOnACellMarkedInTime)
{
    const Threat threat = GetParam();
    int hits = 0;
    for (const std::uint64_t seed : {1, 2, 3}) {
        SCOPED_TRACE(fmt::format("seed {}", seed));
        restart({.seed = seed});
        run(fmt::format("level {} boss; endure on; chase boss.attack == {}", threat.level, threat.attack));
        std::map<Place, int> markedFor; // frames without a break, up to the last one
        const std::string during = fmt::format("boss.attack == {}", threat.attack);
        for (int frame = 0; frame < LONGEST_WATCH && holds(during); ++frame) {
            const int before = hero().hitCount();
            std::vector<Place> bodies = cellsUnder(hero().tf->position);
            if (hero().isMirrored())
                std::ranges::copy(cellsUnder(hero().shadowTf->position), std::back_inserter(bodies));
            run(fmt::format("chase frame >= {}", gameTime().frameCount + 1));

            if (hero().hitCount() > before) {
                ++hits;
                const bool wasWarned = std::ranges::any_of(bodies, [&](Place cell) {
                    const auto found = markedFor.find(cell);
                    return found != markedFor.end() && found->second >= WARNING;
                });
                EXPECT_TRUE(wasWarned) << "a hit at frame " << gameTime().frameCount << " near cell "
                                       << bodies.front().first << "," << bodies.front().second;
            }
            std::map<Place, int> next;
            for (const Place& cell : markedCells())
                next[cell] = markedFor[cell] + 1;
            markedFor = std::move(next);
        }
    }
    EXPECT_GT(hits, 0) << "nothing was hit, so nothing was checked";
}

INSTANTIATE_TEST_SUITE_P(Threats, FloorMarkTest, testing::ValuesIn(THREATS),
                         [](const auto& row) { return std::string(row.param.name); });

} // namespace
