/*
 * Lays pooled mark sprites on a line of cells and makes them pulse together. show() hides the old
 * marks before it takes new ones and restarts the pulse; update() then drives their alpha.
 */
#include "board/hazards/WarningLane.h"

#include "board/GameController.h"
#include "board/MapGenerator.h"

namespace {

constexpr int MARK_ORDER = 0; // over lying ice, under all that stands
constexpr float PULSES_A_SECOND = 2.5f;

} // namespace

void WarningLane::show(Cell from, Cell to)
{
    hide();
    _age = 0;
    // The signs give the direction: from (1, 4) to (5, 4) the step is (1, 0), with 4 steps and so
    // 5 cells. The ends must share a row or a column.
    const Cell step{(to.x > from.x) - (to.x < from.x), (to.y > from.y) - (to.y < from.y)};
    const int steps = std::abs(to.x - from.x) + std::abs(to.y - from.y);
    const auto make = [this]() -> auto&
    {
        return object().addChild("mark").add<SpriteRenderer>(_mark, MARK_ORDER);
    };
    for (int i = 0; i <= steps; ++i)
        if (const Cell cell = from + step * i; board().getGridData(cell))
            _marks.takeFirst(make).object().position = cellPosition(cell);
}

void WarningLane::update()
{
    _age += deltaTime();
    _marks.forEachActive([this](SpriteRenderer& mark) {
        // Alpha swings between 0.5 and 1, starting at 1, once every 0.4 s.
        mark.color.a = 0.75f + 0.25f * std::cos(2 * PI * PULSES_A_SECOND * _age);
        if (!board().getGridData(Cell{mark.object().position / Setting::gridSize})) // it has crumbled meanwhile
            mark.object().hide();
    });
}
