/*
 * Shows one flower in stages that the caller must start in turn: sprout() loops the bud, bloom()
 * strikes the hero once at its hit frame, and wither() reports its end through the given action.
 */
#include "board/hazards/Flower.h"

#include "board/GameController.h"
#include "board/MapGenerator.h"
#include "hero/Prince.h"

namespace {

constexpr int FLOWER_ORDER = 910;
constexpr Vec2 FROM_CELL{0, 5};
constexpr int HIT_FRAME = 1;
constexpr float REACH = 20;

} // namespace

Flower& addFlower(Object& parent)
{
    return addAnimation(parent, "play/flower-pre").object().add<Flower>();
}

void Flower::sprout(Cell cell)
{
    _cell = cell;
    object().position = cellPosition(cell) + FROM_CELL;
    object().show();
    sprAni->spr().sortingOrder = rowOrder(FLOWER_ORDER, cell.y);
    sprAni->play(frames("play/flower-pre"), ENDLESS);
}

void Flower::bloom()
{
    // The empty action means that nothing follows the bloom by itself; the wave's routine calls
    // wither().
    sprAni->play(frames("play/flower-bloom"), 1, {}, HIT_FRAME,
                 [this] { hero().checkHitDis(object().worldPosition(), REACH, 1, HurtType::TRAP); });
}

void Flower::wither(Action onEnd)
{
    sprAni->play(frames("play/flower-wither"), 1, std::move(onEnd));
}

void Flower::clear()
{
    sprAni->stop();
    object().hide();
}
