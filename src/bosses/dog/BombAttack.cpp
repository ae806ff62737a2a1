/*
 * Runs the bomb round as a chain. generateBomb brings the saucer down and starts the toss, whose
 * release frame starts bombAttack, and that either waits and calls generateBomb again or ends the
 * round. attackCount carries the progress from link to link, and _bombGenerateIdxs holds the
 * chosen cells until a burnt-out bomb gives its own back.
 */
#include "board/MapGenerator.h"
#include "bosses/dog/Dog.h"

#include <algorithm>

namespace {

constexpr float DESCENT_TIME = 0.5f;
constexpr int RELEASE_FRAME = 2;
constexpr Vec2 RELEASE_PLACE{-2, 48};

} // namespace

void Dog::generateBomb()
{
    flyTo({tf->position.x, bottomY}, DESCENT_TIME).onComplete([this] {
        ani->play(
            CharcterAction::Attack2, 1, [this] { ani->play(CharcterAction::Idle); }, RELEASE_FRAME,
            step([this] { runStep(bombAttack()); }));
    });
}

/// The round ends with the last throw, while the bombs still fly and burn.
Routine Dog::bombAttack()
{
    if (const std::optional<int> idx = pickBombCell()) {
        _bombGenerateIdxs.push_back(*idx);
        getBomb().init(tf->worldPosition() + RELEASE_PLACE, _curAttackData->timeF, _curAttackData->gapI,
                       board().sortedMapList[std::size_t(*idx)]->location, *idx,
                       [this](int burnt) { removeBomb(burnt); });
    }
    // A throw counts even if no cell was free, so the round comes to its end in any case.
    if (++attackCount < _curAttackData->countI) {
        co_await seconds(_curAttackData->gapTimeF);
        generateBomb();
    } else {
        co_await nextFrame();
        onRoundEnd();
    }
}

/// A place in the list of spawn cells that no burning bomb of this round holds.
std::optional<int> Dog::pickBombCell() const
{
    const int cells = int(board().sortedMapList.size());
    const int start = rng().range(0, cells - attackCount);
    // Goes on from the random start and wraps round, so a free cell is found if there is one: with
    // 5 cells, a start of 3 and cells 3 and 4 held, it takes 0.
    for (int i = 0; i < cells; ++i)
        if (const int idx = (start + i) % cells; std::ranges::count(_bombGenerateIdxs, idx) == 0)
            return idx;
    return std::nullopt;
}

Bomb& Dog::getBomb()
{
    return bombs.takeFirst([this]() -> Bomb& { return root->addChild("Bomb").add<Bomb>(); });
}

void Dog::removeBomb(int idx)
{
    std::erase(_bombGenerateIdxs, idx);
}

void Dog::clearBombs()
{
    for (Bomb& bomb : bombs)
        bomb.clear();
}

Routine Dog::onThrowBombComplete()
{
    co_await seconds(_curAttackData->gapTimeF);
}
