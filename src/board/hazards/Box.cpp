/*
 * Drops one crate on a cell: a single pass of the animation strikes the hero at its hit frame and
 * hides the crate at its end, while a coroutine beside it plays the sounds.
 */
#include "board/hazards/Box.h"

#include "board/GameController.h"
#include "hero/Prince.h"
#include "services/AudioController.h"

namespace {

constexpr int BOX_ORDER = 1000; // in front of the hero in every row
constexpr int HIT_FRAME = 7;
constexpr float REACH = 15;

struct Cue {
    int frame;
    std::string_view sound;
};
constexpr Cue CUES[] = {{2, "board/box-fall"}, {HIT_FRAME, "board/box-land"}, {9, "board/box-break"}};

} // namespace

Box& addBox(Object& parent)
{
    return addAnimation(parent, "play/box-drop", {0, 0}, BOX_ORDER).object().add<Box>();
}

void Box::show(Cell loc)
{
    _cell = loc;
    object().position = cellPosition(loc);
    object().show();
    spr->play(
        1, false, [](Object& box) { box.hide(); }, HIT_FRAME, [this] { attack(); });
    if (isHeard)
        startRoutine(playSounds());
}

Routine Box::playSounds()
{
    for (const Cue& cue : CUES) {
        // Waiting for "at least this frame" means a skipped frame loses no sound: a jump from 1 to
        // 3 still plays cue 2. The cues must stand in rising order.
        while (spr->curFrameIdx() < cue.frame)
            co_await nextFrame();
        audio().play(cue.sound);
    }
}

void Box::attack()
{
    hero().checkHitDis(object().worldPosition(), REACH, 1, HurtType::TRAP);
}

void Box::clear()
{
    spr->stop();
    object().hide();
}
