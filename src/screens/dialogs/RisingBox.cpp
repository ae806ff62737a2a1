/*
 * Fades a box in while it moves up 60 units to its place, using the cg and rect that a subclass
 * must have set.
 */
#include "screens/dialogs/RisingBox.h"

#include "engine/canvas/Canvas.h"
#include "framework/ColorUtil.h"

Sequence RisingBox::rise()
{
    constexpr Vec2 startPos{0, -60};
    stopRising();
    rect->position = startPos;
    cg->alpha = 0;
    _curSqs = tween::sequence(object())
                  .append(ColorUtil::doFade(*cg, 1, FADE_TIME))
                  .join(tween::moveLocal(*rect, {0, 0}, FADE_TIME));
    return *_curSqs;
}

void RisingBox::stopRising()
{
    if (_curSqs)
        _curSqs->kill();
    // An empty _curSqs tells show() in the subclasses that nothing is up.
    _curSqs.reset();
}
