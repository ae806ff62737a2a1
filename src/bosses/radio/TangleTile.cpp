/*
 * Draws one tile of the tangle's path: a fill that grows inside a frame, with either an arrow to
 * the next cell or a changing sign on top. open() sets the tile up, and then complete() or fail()
 * takes the sign down and recolours the fill. The fill's growth and its fade share `tweener`, so
 * each kills the one before.
 */
#include "bosses/radio/Pieces.h"
#include "framework/ColorUtil.h"

#include <algorithm>

namespace {

constexpr float GROW_TIME = 0.8f;
constexpr float FADE_TIME = 0.2f;
constexpr float SIGN_TIME = 1;

/// The arrow is drawn pointing left.
float arrowAngle(Vec2i step)
{
    if (step.x != 0)
        return step.x < 0 ? 0 : 180;
    return step.y < 0 ? 90 : 270;
}

} // namespace

void TangleTile::awake()
{
    spr = &addSprite(object(), "bosses/radio/path-fill");
    frame = &addSprite(object(), "bosses/radio/path-frame");
    arrow = &addSprite(object(), "bosses/radio/path-arrow");
    yesOrNo = &addSprite(object(), "bosses/radio/sign");
    _goSign = sprite("bosses/radio/sign-0");
    _stopSign = sprite("bosses/radio/sign-1");
}

void TangleTile::open(Vec2i step, bool hasSign, int place)
{
    // Where the path crosses itself, the tile to be stepped on first lies on top.
    for (SpriteRenderer* part : {spr, frame, arrow, yesOrNo})
        part->sortingOrder = std::max(RadioOrder::PATH - place, RadioOrder::WRONG_MARK);

    arrow->object().setActive(!hasSign);
    arrow->object().rotation = arrowAngle(step);
    yesOrNo->object().setActive(hasSign);
    yesOrNo->sprite = _goSign;
    if (hasSign)
        yesOrNo->startRoutine(yesOrNoRoutine());

    spr->color = RADIO_YELLOW;
    spr->object().scale = {0, 0};
    tweener.kill();
    tweener = tween::scale(spr->object(), {1, 1}, GROW_TIME);
}

Routine TangleTile::yesOrNoRoutine()
{
    for (;;) {
        yesOrNo->sprite = forbids() ? _goSign : _stopSign;
        co_await seconds(SIGN_TIME);
    }
}

// The fill jumps to full size, even in mid-growth, holds white for 0.2 s and is gone after 0.4 s.
void TangleTile::complete()
{
    takeSignDown();
    spr->object().scale = {1, 1};
    spr->color = WHITE;
    tweener.kill();
    tweener = ColorUtil::doFade(*spr, 0.0f, FADE_TIME).delay(FADE_TIME);
}

// The growth is left running, so a tile that fails early goes on filling up in red.
void TangleTile::fail()
{
    takeSignDown();
    spr->color = RADIO_RED;
}

/// Which ends its routine too.
void TangleTile::takeSignDown()
{
    yesOrNo->object().hide();
}
