/*
 * Runs the life of the items on the board: stars lead to a drop, onUpdate ages what lies there,
 * and an item leaves when it is eaten, times out, loses its cell or is cleared. Each exit goes
 * through removeItem, which returns the record; the caller must then recycle it or pass it to
 * onEat, or it is never reused. Effects draw on the same records. awake has to come first, since
 * it makes the edge glow that an effect switches on.
 */
#include "hero/BonusController.h"

#include "board/GameController.h"
#include "board/MapGenerator.h"
#include "effects/EdgeShiny.h"
#include "engine/core/ObjectPool.h"
#include "hero/Prince.h"
#include "services/AudioController.h"

namespace {

constexpr int ITEM_ORDER = 916; // in front of a star, which must not hide a trap
constexpr float ITEM_SCALE = 1.25f;
constexpr float DROP_HEIGHT = 26;
constexpr float DROP_TIME = 0.45f;
constexpr float WARNING_TIME = 2;
constexpr float BLINK_TIME = 0.2f;
// 11 legs of 0.2 s last 2.2 s, longer than the warning, so the blink doesn't run out before the
// item goes.
constexpr int BLINK_LEGS = 11;

Object& itemPrefab(Object& parent)
{
    Object& item = parent.addChild("bonus item");
    // The picture is a child, so it can fall and bounce while the item itself stays at its cell.
    Object& main = item.addChild("main");
    main.add<SpriteRenderer>();
    main.scale = Vec2{ITEM_SCALE};
    return item;
}

/// Any spawn cell but the one that the hero is about to land on.
Cell drawCell()
{
    const auto& cells = board().sortedMapList;
    auto index = std::size_t(rng().index(cells));
    if (cells[index]->location == hero().next())
        index = (index + 1) % cells.size();
    return cells[index]->location;
}

} // namespace

void BonusController::awake()
{
    edgeShiny = &game().mainCam->add<EdgeShiny>();
    edgeShiny->shinyColor = rgb(0xf2545b);
    edgeShiny->setEnabled(false);
}

void BonusController::init()
{
    global().bonusSetting->calRate();
    _deleteCoinTransfer = _paused = _buffOnly = false;
}

void BonusController::onUpdate()
{
    effectiveCount();
    existCount();
}

BonusRunningData& BonusController::getRunningData()
{
    if (gbg.empty())
        return _records.emplace_back();
    BonusRunningData& record = *gbg.back();
    gbg.pop_back();
    // Wipes the last use, above all the cancel handler, by which apply tells a lasting effect. The
    // deque grows only at its end, so pointers to older records hold.
    return record = {};
}

void BonusController::onEatStar()
{
    // Stars eaten during a pause aren't counted. With a gap of 3, the third star brings the drop.
    if (_paused || ++_gapCount < setting().bonusGenerateGap)
        return;
    _gapCount = 0;
    if (const BonusData* kind = drawKind())
        drop(*kind, drawCell());
}

const BonusData* BonusController::drawKind() const
{
    BonusSetting& kinds = *global().bonusSetting;
    if (_buffOnly)
        return kinds.getRandomBuffOnly();
    return _deleteCoinTransfer ? kinds.getRandomBuffOnBoss() : kinds.getRandomBuff();
}

void BonusController::drop(const BonusData& kind, Cell cell)
{
    BonusRunningData& item = *bonuses.emplace_back(&getRunningData());
    item.data = &kind;
    item.loc = cell;
    item.existTime = setting().existTime;
    item.tf = global().getCurPool().spawn(itemPrefab, *game().itemRoot);
    item.tf->position = cellPosition(cell);

    Object& main = *item.tf->findChild("main");
    item.spr = main.get<SpriteRenderer>();
    item.spr->sprite = kind.icon;
    // A pooled item may have been taken away in the middle of a blink.
    item.spr->color.a = 1;
    item.spr->sortingOrder = rowOrder(ITEM_ORDER, cell.y);
    main.position.y = DROP_HEIGHT;
    tween::moveLocalY(main, 0, DROP_TIME).ease(Ease::OutBounce);
    audio().play("pickups/bonus-drop");
}

BonusRunningData& BonusController::removeItem(std::size_t index)
{
    BonusRunningData& item = *bonuses[index];
    bonuses.erase(bonuses.begin() + std::ptrdiff_t(index));
    item.isWarning = false;
    // Pooled objects are used again, so no tween may go on moving or fading this one. The record
    // keeps its tf, by which apply knows that it came from an item.
    tween::killAll(item.spr->object());
    global().getCurPool().despawn(*item.tf);
    return item;
}

void BonusController::existCount()
{
    // Goes backwards, as removeItem shifts the later items down.
    for (std::size_t i = bonuses.size(); i-- > 0;) {
        BonusRunningData& item = *bonuses[i];
        item.existTime -= deltaTime();
        if (item.existTime < 0)
            recycle(removeItem(i));
        else if (item.existTime <= WARNING_TIME && !std::exchange(item.isWarning, true))
            tween::alpha(*item.spr, 0, BLINK_TIME).loops(BLINK_LEGS, Loop::Yoyo);
    }
}

void BonusController::checkEat(Cell pos)
{
    for (std::size_t i = bonuses.size(); i-- > 0;)
        if (bonuses[i]->loc == pos)
            onEat(removeItem(i));
}

void BonusController::onReduce()
{
    for (std::size_t i = bonuses.size(); i-- > 0;)
        if (!board().getGridData(bonuses[i]->loc))
            recycle(removeItem(i));
}

void BonusController::clear()
{
    while (!bonuses.empty())
        recycle(removeItem(0));
    endAllEffects();
}
