/*
 * Lays a line of pooled arrows that fade in one after another, stay and fade out, each hidden by
 * its own tween unless `clear` cuts it short.
 */
#include "bosses/halloween/PathMarks.h"

#include "board/MapGenerator.h"
#include "bosses/CellMarks.h"
#include "bosses/halloween/HalloweenRig.h"
#include "framework/Setting.h"

#include <algorithm>

namespace {

constexpr float FADE_TIME = 0.1f;
constexpr float RIPPLE = 0.03f; // from one arrow to the next

} // namespace

void PathMarks::show(Cell from, Cell to, float delay, float duration)
{
    // The step from one arrow to the next: {1, 5} to {1, 0} gives {0, -1} and 5 steps, so 6
    // arrows.
    const Cell way{std::clamp(to.x - from.x, -1, 1), std::clamp(to.y - from.y, -1, 1)};
    const int steps = std::max(std::abs(to.x - from.x), std::abs(to.y - from.y));
    for (int i = 0; i <= steps; ++i) {
        SpriteRenderer& arrow =
            _arrows.takeFirst([this]() -> SpriteRenderer& { return addFloorMark(*root, halloween::art("path-mark")); });
        Object& object = arrow.object();
        object.position = cellPosition(from + way * i);
        // A single cell has no direction to turn to, so its arrow gets a fixed angle.
        object.rotation = steps > 0 ? angleOf(way) : -90;
        // Keeps the arrow unseen during its delay, whatever alpha an earlier use left.
        arrow.color.a = 0;
        tween::sequence(object)
            .appendInterval(delay + RIPPLE * float(i))
            .append(tween::alpha(arrow, 1, FADE_TIME))
            .appendInterval(duration)
            .append(tween::alpha(arrow, 0, FADE_TIME))
            .onComplete([&object] { object.hide(); });
    }
}

void PathMarks::clear() const
{
    // A tween left running would go on to fade and hide an arrow that is already in use again.
    _arrows.forEachActive([](SpriteRenderer& arrow) { tween::killAll(arrow.object()); });
    _arrows.hideAll();
}
