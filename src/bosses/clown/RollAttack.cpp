// Barrels are lobbed at the hero, and stand in the way where they land.

#include "board/GameController.h"
#include "bosses/clown/Clown.h"
#include "bosses/clown/ClownRoll.h"
#include "hero/Prince.h"

void Clown::roll()
{
    // Barrels still standing from an earlier round break first; the others ignore the call.
    for (ClownRoll& each : rolls)
        each.dead();
    attackCount = 0;
    release(rightSide());
    _throws.stop();
    _throws = startRoutine(throwRoll());
}

Routine Clown::throwRoll()
{
    const Action throwOne = [this] {
        play(ClownHeadAniType::Idle, 1);
        toss([this] { generateRoll(); });
    };
    while (attackCount < attackData->countI) {
        windUp();
        rightSeq.onComplete(throwOne);
        co_await seconds(attackData->gapTimeF);
    }
    actionEnd();
}

void Clown::generateRoll()
{
    // The target is the hero's cell at the moment of the throw, so a hero who moves on can be gone
    // when the barrel lands.
    getRoll().init(right->tf->worldPosition(), hero().curPos(), circleAudio);
}

ClownRoll& Clown::getRoll()
{
    return rolls.takeFirst([this]() -> ClownRoll& { return *rollPrefab(*root).get<ClownRoll>(); });
}

void Clown::unableMove(Cell unablePos)
{
    // A barrel still falling towards this cell matches too, but its onRound() ignores the bump.
    rolls.forEachActive([unablePos](ClownRoll& each) {
        if (each.location == unablePos)
            each.onRound();
    });
}
