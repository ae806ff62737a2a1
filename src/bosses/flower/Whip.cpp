/*
 * Animates one vine through rearing, lashing, lying down and swinging back. The lash routine times
 * the phases, while events inside the animations report the hit and the return to the handlers
 * that the boss sets. isWhiping spans the whole strike and tells the boss which whips are free.
 */
#include "bosses/flower/Whip.h"

#include "engine/motion/Animator.h"
#include "services/AudioController.h"

namespace {

constexpr float REARING_TIME = 1.3f;
constexpr float LASH_FRAME = 1.0f / 16;

} // namespace

void Whip::awake()
{
    const Frames idle = frames("bosses/flower/whip-idle");
    const Frames rear = frames("bosses/flower/whip-rear");
    const Frames down = frames("bosses/flower/whip-strike");
    spr = &object().add<SpriteRenderer>(idle[0]);
    // On the parent, so that the vine's mirroring and growth don't distort the marks.
    _marks = &addCellMarks(*object().parent(), "bosses/flower/whip-mark");

    ani = &object().add<Animator>();
    ani->state("idle", 0.8f).loop().sprite(*spr, {{0, idle[0]}, {0.2f, idle[1]}, {0.4f, idle[2]}, {0.6f, idle[1]}});
    ani->state("hitPre", 0.16f).loop().sprite(*spr, {{0, rear[0]}, {0.08f, rear[1]}});
    // A frame lasts 0.0625 seconds, so the hit comes 0.125 seconds into the lash.
    ani->state("whip", 4 * LASH_FRAME)
        .sprite(*spr, {{0, down[0]}, {LASH_FRAME, down[1]}, {2 * LASH_FRAME, down[2]}, {3 * LASH_FRAME, down[3]}})
        .event(2 * LASH_FRAME, [this] { onHit(); });
    ani->state("whipback", 4 * LASH_FRAME)
        .sprite(*spr, {{0, down[2]}, {LASH_FRAME, down[1]}, {2 * LASH_FRAME, down[0]}, {3 * LASH_FRAME, rear[0]}})
        .event(4 * LASH_FRAME, [this] { onHitbackComplete(); })
        .then("idle");
}

// With a downTime of 2, it hits after about 1.43 seconds, swings back at 3.3 and is free at 3.55.
void Whip::strike(float downTime)
{
    isWhiping = true;
    coroutine = startRoutine(lash(downTime));
}

Routine Whip::lash(float downTime)
{
    spr->material = whiteMat;
    ani->play("hitPre");
    _marks->markRow(locY, {std::copysign(1.0f, object().scale.x), 1});
    co_await seconds(REARING_TIME);
    spr->material = nullptr;
    ani->play("whip");
    audio().play("flower/whip");
    co_await seconds(downTime);
    _marks->clear(); // in case it swings back before it has hit
    ani->play("whipback");
}

void Whip::onHit()
{
    _marks->clear();
    onHitHandler(*this);
}

void Whip::onHitbackComplete()
{
    isWhiping = false;
    onHitbackCompleteHandler(*this);
}

void Whip::reset()
{
    coroutine.stop();
    spr->material = nullptr;
    ani->play("idle");
    _marks->clear();
    // A strike cut short must still report its end, as the handler is what frees the row's cells.
    if (isWhiping)
        onHitbackComplete();
}
