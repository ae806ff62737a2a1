/*
 * Covers the board with snapping flowers, except for a few cells where the hero can stand. Each
 * wave is a routine that picks its beds, sows buds one after another, opens them together, lets
 * them wilt and hides them. The wave told to do so then ends the round.
 */
#include "board/MapGenerator.h"
#include "bosses/flower/Flowey.h"
#include "hero/Prince.h"
#include "services/AudioController.h"

namespace {

constexpr int TWO_WAVES = 2;
constexpr float SOWING_GAP = 0.1f;
constexpr float BUD_TIME = 1;
constexpr float BLOOM_TIME = 1;
constexpr int BITE_FRAME = 1;
constexpr float BITE_REACH = 20;
constexpr Vec2 STALK{0, 5};
constexpr int FLOWER_ORDER = 910;

/// All spawn cells but a few random ones.
std::vector<Cell> pickBeds(int spared)
{
    std::vector<Cell> cells;
    for (const GridData* cell : board().sortedMapList)
        cells.push_back(cell->location);
    // Erasing keeps the rest in the board's order, which is also the order of sowing. With 25
    // cells and 4 spared, 21 are left.
    for (int i = 0; i < spared && !cells.empty(); ++i)
        cells.erase(cells.begin() + rng().index(cells));
    return cells;
}

void bloom(Flowey::Flower& flower)
{
    // The bite is a single check when the animation reaches BITE_FRAME, not a lasting danger.
    flower.play(frames("bosses/flower/snap-bloom"), 1, {}, BITE_FRAME, [&flower] {
        hero().checkHitDis(flower.object().worldPosition(), BITE_REACH, 1, HurtType::FlOWEY_FLOWER);
    });
}

} // namespace

void Flowey::flowerAttack()
{
    const bool hasSecondWave = _curAttackData->valInt == TWO_WAVES;
    // Each wave has its own list, because flowerEnd hides a whole list and would take the other
    // wave's flowers with it.
    runStep(flowerWave(&flowerList, 0, !hasSecondWave));
    if (hasSecondWave)
        runStep(flowerWave(&flowerList2, _curAttackData->gapTimeF, true));
}

/// Buds spread over the board, and all snap open together.
Routine Flowey::flowerWave(FlowerList* flowers, float delay, bool shouldEnd)
{
    if (delay > SOWING_GAP)
        co_await seconds(delay);
    const std::vector<Cell> beds = pickBeds(_curAttackData->countI);
    for (std::size_t i = 0; i < beds.size(); ++i) {
        // The first two buds come at once. Five beds are sown at about 0, 0, 0.1, 0.2 and 0.3
        // seconds, and open a BUD_TIME after the last.
        if (i >= 2)
            co_await seconds(SOWING_GAP);
        sow(*flowers, beds[i]);
    }
    co_await seconds(BUD_TIME);

    flowers->forEachActive(bloom);
    play("angry", 1);
    audio().play("flower/bloom");
    co_await seconds(BLOOM_TIME);

    flowers->forEachActive([](Flower& flower) { flower.play(frames("bosses/flower/snap-wilt"), 1); });
    play("idle");
    // All wilt in step, so the first flower stands for the rest. Without beds there may be no
    // first one to ask.
    while (!beds.empty() && (*flowers)[0].isPlaying())
        co_await nextFrame();
    flowerEnd(*flowers, shouldEnd);
}

void Flowey::sow(FlowerList& flowers, Cell cell)
{
    Flower& flower = flowers.takeFirst([this]() -> Flower& { return root->addChild("flower").add<Flower>(); });
    flower.object().position = cellPosition(cell) + STALK;
    flower.spr().sortingOrder = rowOrder(FLOWER_ORDER, cell.y);
    flower.frameRate = 12;
    flower.play(frames("bosses/flower/snap-bud"), ENDLESS);
}

void Flowey::flowerEnd(FlowerList& flowers, bool shouldEnd)
{
    flowers.forEachActive([](Flower& flower) { flower.stop(); });
    flowers.hideAll();
    if (shouldEnd)
        onRoundEnd();
}
