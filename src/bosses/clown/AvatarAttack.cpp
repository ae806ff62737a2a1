// The clown falls into a trance, and thinks up a mirror image of the hero.

#include "board/GameController.h"
#include "bosses/CellMarks.h"
#include "bosses/clown/Clown.h"
#include "engine/motion/Animator.h"
#include "hero/Prince.h"
#include "services/AudioController.h"

namespace {

constexpr float HAND_TIME = 0.2f;
constexpr float TEMPLE_DISTANCE = 70;
constexpr float THINK_OUT_AT = 1.5f;
constexpr float RETURN_AT = 3;

} // namespace

void Clown::callAvatar(Action onStart, Action onThinkOut, Action onBackToIdle)
{
    for (const Side side : {leftSide(), rightSide()}) {
        takeOut(side);
        const Vec2 temple = headAnimation->tf->worldPosition() + Vec2{side.outward * TEMPLE_DISTANCE, 0};
        side.seq = tween::move(*side.hand.tf, temple, HAND_TIME).onComplete([side] { side.hand.thinkHold(); });
    }
    // Apart from the trance, and never called off: it gives the hero's input back.
    after(THINK_OUT_AT, std::move(onThinkOut));
    _leftRoutine = startRoutine(trance(std::move(onStart), std::move(onBackToIdle)));
}

Routine Clown::trance(Action onStart, Action onBackToIdle)
{
    play(ClownHeadAniType::Idle, ENDLESS);
    co_await seconds(HAND_TIME);

    headAni->play("Think");
    headAnimation->thinkHold();
    hatAnimation->thinkHold();
    audio().play("clown/trance");
    onStart();
    markMirror();
    co_await seconds(THINK_OUT_AT - HAND_TIME);
    _mirrorMark->hide();

    left->thinkOut();
    right->thinkOut();
    headAnimation->thinkOut();
    hatAnimation->thinkOut();
    co_await seconds(RETURN_AT - THINK_OUT_AT);

    play(ClownHeadAniType::Idle, ENDLESS);
    left->move();
    right->move();
    bringHome(rightSide(), HAND_TIME);
    bringHome(leftSide(), HAND_TIME, std::move(onBackToIdle));
}

/// Rings the cell where the mirror image takes shape, in the trance's colours, until it is whole.
void Clown::markMirror()
{
    if (!_mirrorMark)
        _mirrorMark = &addFloorMark(*root, "bosses/clown/mirror-mark").object();
    _mirrorMark->position = root->toLocal(hero().shadowTf->worldPosition());
    _mirrorMark->setActive(hero().isMirrored());
}
