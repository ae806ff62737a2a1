// CallGoust: a small ghost flies to the top row at speed `gapTimeF`, which ends the round, and then hunts the hero for
// `timeF` seconds.

#include "board/MapGenerator.h"
#include "bosses/halloween/Halloween.h"
#include "hero/Prince.h"

using namespace halloween;

namespace {

constexpr float GOUST_RADIUS = 15;
constexpr float GOUST_SCALE = 0.9f;
constexpr Vec2 RELEASE_POINT{-6, -60}; // from the boss
constexpr float FADE_TIME = 0.2f;
constexpr int CHASING_ORDER = 935;
constexpr std::string_view ghostAudio = "ghost";

// Puts the ghost's state on the same object as its animation and keeps the renderer at hand for
// tint and sorting.
ChasingGoust& addGoust(Object& parent)
{
    SpriteAnimation& ani = addAnimation(parent, art("spook"));
    ani.playOnStart = true;
    ani.object().scale = Vec2{GOUST_SCALE};
    auto& goust = ani.object().add<ChasingGoust>();
    goust.spr = &ani.spr();
    return goust;
}

/// Looks that way; 0 changes nothing.
void face(ChasingGoust& goust, float towards)
{
    if (towards != 0)
        goust.object().scale.x = std::copysign(GOUST_SCALE, towards);
}

// Keeps the tween in the ghost, so that fadeGoust and goustClear can stop whichever glide is under
// way.
Tween glide(ChasingGoust& goust, Cell to)
{
    return goust.tweener =
               tween::moveLocal(goust.object(), cellPosition(to), goust.speed).speedBased().ease(Ease::Linear);
}

} // namespace

// Ghosts are reused, so whatever an earlier hunt or fade has changed is set again here. The ghost
// outlives the round that called it.
void Halloween::callGoust()
{
    ChasingGoust& goust = goustList.takeFirst([this]() -> ChasingGoust& { return addGoust(*root); });
    Object& body = goust.object();
    body.setWorldPosition(tf->worldPosition() + RELEASE_POINT);
    goust.spr->color = WHITE;
    goust.spr->sortingOrder = AIR_ORDER;
    goust.status = ChasingGoust::Status::FlyingIn;
    goust.loc = {maxX / 2, maxY};
    goust.speed = _curAttackData->gapTimeF;
    // Life already runs down during the flight in, so that time is added. For 300 units at speed
    // 100 and a `timeF` of 8, it is 8 + 3 = 11 seconds.
    goust.life = _curAttackData->timeF + distance(body.position, cellPosition(goust.loc)) / goust.speed;

    face(goust, cellPosition(goust.loc).x < body.position.x ? -1 : 1);
    glide(goust, goust.loc).onComplete([this, &goust] {
        goust.status = ChasingGoust::Status::Chasing;
        chase(goust);
    });
    join(&Halloween::goustUpdate);
    playSound(ghostAudio);
    runStep(awaitLanding(&goust));
}

Routine Halloween::awaitLanding(ChasingGoust* goust)
{
    // A ghost that fades before it lands would stay FlyingIn, so its life is checked too;
    // otherwise the round would not end.
    while (goust->status == ChasingGoust::Status::FlyingIn && goust->life > 0)
        co_await nextFrame();
    onRoundEnd();
}

// Moves a single cell and calls itself again on arrival, so the hero's cell is read afresh for
// each step. `loc` changes on arrival, not at the start of a glide.
void Halloween::chase(ChasingGoust& goust)
{
    const Cell prey = hero().curPos();
    goust.spr->sortingOrder = rowOrder(CHASING_ORDER, goust.loc.y);
    const auto next = prey == goust.loc ? std::nullopt : _search.nextCell(goust.loc, prey);
    if (!next)
        return; // goustUpdate asks again

    // A step sideways sets the look. On a step up or down the ghost looks towards the hero's
    // column instead.
    face(goust, float(next->x != goust.loc.x ? next->x - goust.loc.x : prey.x - next->x));
    glide(goust, *next).onComplete([this, &goust, reached = *next] {
        goust.loc = reached;
        chase(goust);
    });
}

void Halloween::goustUpdate()
{
    bool isHaunted = false;
    goustList.forEachActive([&](ChasingGoust& goust) {
        // No life left means that it is already fading: it neither hits nor keeps this update
        // running.
        if (goust.life <= 0)
            return;
        if ((goust.life -= deltaTime()) <= 0)
            return fadeGoust(goust);
        isHaunted = true;
        // Covers a chase that stopped because the hero was on the ghost's own cell or out of
        // reach.
        if (!goust.tweener.isPlaying())
            chase(goust);
        hero().checkHitDis(goust.object().worldPosition(), GOUST_RADIUS);
    });
    if (!isHaunted)
        leave(&Halloween::goustUpdate);
}

void Halloween::fadeGoust(ChasingGoust& goust)
{
    // Marks the ghost as fading, so goustUpdate will not start another chase for it.
    goust.life = 0;
    goust.tweener.kill();
    goust.tweener = fadeAway(*goust.spr, FADE_TIME);
}
