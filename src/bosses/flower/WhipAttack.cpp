#include "board/MapGenerator.h"
#include "bosses/flower/Flowey.h"
#include "hero/Prince.h"

namespace {

constexpr float LASH_REACH = 15;

} // namespace

/// They take turns left and right, and stand further out towards the bottom so that none hides another.
void Flowey::plantWhips()
{
    for (int row = 0; row <= maxY; ++row) {
        const bool isOnRight = row % 2 == 0;
        const float cellsOut = 1 + 0.5f * float((maxY - row) / 2);
        const Vec2 place{isOnRight ? float(maxX) + cellsOut : -cellsOut, row};

        Object& vine = root->addChild("Whip", place * Setting::gridSize);
        Whip& whip = *whipList.emplace_back(&vine.add<Whip>(row));
        whip.onHitHandler = [this](Whip& w) { onhit(w); };
        whip.onHitbackCompleteHandler = [this](Whip& w) { onWhipbackComplete(w); };
        vine.get<SpriteRenderer>()->sortingOrder = maxY - row + 1;
        vine.scale.x = isOnRight ? 1 : -1;
        vine.hide();
    }
}

/// The last whips finish their strike in the next round.
Routine Flowey::whipAttack()
{
    play("laugh");
    for (_attackCount = _curAttackData->countI; _attackCount > 0;) {
        if (Whip* whip = findFreeWhip(hero().curPos().y)) {
            whip->strike(_curAttackData->timeF);
            --_attackCount;
        }
        co_await seconds(_curAttackData->gapTimeF);
    }
    onRoundEnd();
}

/// That row's, or the next one upwards, wrapping round. Null when all are busy.
Whip* Flowey::findFreeWhip(int fromRow) const
{
    for (std::size_t i = 0; i < whipList.size(); ++i)
        if (Whip* whip = whipList[(std::size_t(fromRow) + i) % whipList.size()]; !whip->isWhiping)
            return whip;
    return nullptr;
}

void Flowey::onhit(Whip& w)
{
    hero().checkHitDisY(w.object().worldPosition().y, LASH_REACH, 1, HurtType::FLOWEY_WHIP);
    for (int x = 0; x <= maxX; ++x)
        board().putSthOnMap(&w.object(), {x, w.locY});
    game().shakeCamera(0.2f, 10, 50, 90);
}

void Flowey::onWhipbackComplete(Whip& w)
{
    for (int x = 0; x <= maxX; ++x)
        board().clearSthOnMap(&w.object(), {x, w.locY});
}
