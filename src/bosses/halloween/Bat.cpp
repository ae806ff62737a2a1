/*
 * Drives a single bat through one attack: it fades in, turns after the hero while it shakes, then
 * flies straight on through the place where he stood. Control passes along through the tweens held
 * in `tweener`: show() starts the fade, go() the aiming, whose end calls fly(), whose end calls
 * clear(). awake() has to run first, as it makes the animation, puffs and marks that the other
 * methods use.
 */
#include "bosses/halloween/Bat.h"

#include "board/GameController.h"
#include "board/MapGenerator.h"
#include "bosses/CellMarks.h"
#include "bosses/halloween/HalloweenRig.h"
#include "engine/render/ParticleSystem.h"
#include "framework/SpriteAnimation.h"
#include "hero/Prince.h"

using namespace halloween;

namespace {

constexpr float FADE_TIME = 0.2f;
constexpr float AIM_TIME = 1;
constexpr float BAT_RADIUS = 15;
constexpr float LEVEL_MARGIN = 10;
constexpr float OFF_SCREEN = 0.55f; // of the screen's size, from its middle
constexpr std::string_view showAudio = "bat-show";
constexpr std::string_view flyAudio = "bat-fly";

} // namespace

void Bat::awake()
{
    object().add<SpriteRenderer>(nullptr, AIR_ORDER);
    batAni = &object().add<SpriteAnimation>();
    batAni->init(frames(art("bat")));
    batAni->frameRate = 12;
    // Puffs and marks hang on the bat's parent, so they stay put when the bat turns, moves or
    // hides. puff() can copy the local position because both share that parent.
    showEffect = &addPuffs(*object().parent(), {0, 0}, LILAC, 0.5f);
    _marks = &addCellMarks(*object().parent(), art("bat-mark"));
}

void Bat::puff()
{
    showEffect->object().position = object().position;
    showEffect->play();
}

void Bat::show()
{
    object().show();
    puff();
    batAni->spr().color.a = 0;
    tweener = tween::alpha(batAni->spr(), 1, FADE_TIME);
    batAni->play(ENDLESS);
    playSound(showAudio);
}

void Bat::go(float speed)
{
    batAni->stop();
    batAni->setCurFrameIdx(0);
    tweener = tween::shake(object(), AIM_TIME, 10, 50, 15);
    tweener.onUpdate([this] { aim(); }).onComplete([this, speed] { fly(speed); });
}

void Bat::aim()
{
    const Vec2 way = hero().tf->worldPosition() - object().worldPosition();
    // A hero straight below, at -90 degrees, gives 0, the unturned pose. The remainder folds the
    // sum into -180 to 180, so 270 becomes -90.
    object().rotation = std::remainder(angleOf(way) + 90, 360.0f);
    logDebug("{}", object().rotation);
    markPath(flightEnd());
}

Vec2 Bat::flightEnd() const
{
    return target(object().worldPosition(), hero().tf->worldPosition(),
                  {setting()._screenWidth, setting()._screenHeight});
}

void Bat::markPath(Vec2 end)
{
    _marks->clear();
    const Object& board = *object().parent();
    const Vec2 from = board.toLocal(object().worldPosition());
    const Vec2 way = board.toLocal(end) - from;
    // At least 1, so that a path without length does not divide by zero.
    const float reach = std::max(length(way), 1.0f);
    const Vec2 along = way / reach;
    const Cell max = ::board().curMapData->max;
    for (int x = 0; x <= max.x; ++x)
        for (int y = 0; y <= max.y; ++y) {
            // Splits the offset into a part along the path and a part across it. On a path
            // straight to the right, {40, 10} gives 40 ahead and 10 aside, which is near enough to
            // be marked.
            const Vec2 offset = cellPosition({x, y}) - from;
            const float ahead = offset.x * along.x + offset.y * along.y;
            const float aside = std::abs(offset.x * along.y - offset.y * along.x);
            if (ahead > -BAT_RADIUS && ahead < reach && aside < BAT_RADIUS)
                _marks->mark({x, y});
        }
}

Vec2 Bat::target(Vec2 bat, Vec2 prey, Vec2 screen)
{
    const Vec2 way = prey - bat;
    const Vec2 edge = screen * OFF_SCREEN;
    // A nearly level flight ends beyond the opposite side, any other beyond the bottom. With
    // edge.y 440, a bat at {-100, 200} and prey at {0, 0}, the stretch is -640 / -200 = 3.2 and
    // the end {220, -440}. The absolute value keeps the flight heading towards the prey.
    const float stretch =
        std::abs(way.y) < LEVEL_MARGIN ? ((bat.x < 0 ? edge.x : -edge.x) - bat.x) / way.x : (-edge.y - bat.y) / way.y;
    return bat + way * std::abs(stretch);
}

void Bat::fly(float speed)
{
    playSound(flyAudio);
    // Fixed once for the whole flight, so the hero can still step aside.
    const Vec2 end = flightEnd();
    markPath(end);
    tweener = tween::move(object(), end, speed).speedBased().ease(Ease::Linear);
    tweener
        .onUpdate([this, end] {
            // Marks before biting, because a bite clears the marks and they would otherwise come
            // back.
            markPath(end);
            bite();
        })
        .onComplete([this] { clear(); });
}

void Bat::bite()
{
    // A bite that kills the hero has cleared the bat already.
    if (!hero().checkHitDis(object().worldPosition(), BAT_RADIUS) || !object().isActive())
        return;
    tweener.kill();
    _marks->clear();
    puff();
    tweener = fadeAway(batAni->spr(), FADE_TIME);
}

void Bat::clear()
{
    _marks->clear();
    // A hidden bat counts as spare for Halloween::getbat.
    object().hide();
    batAni->stop();
    tweener.kill();
}
