/*
 * Takes one throw through three stages. preShow hides the arms and marks the target, show flies
 * arm 0 alone to that mark, and split sends every arm out from there. The stages share `tweeners`:
 * slot 0 holds first the throw and then the downward arm, and each slot ends with its arm's fade.
 */
#include "bosses/snowman/SnowManCrossBall.h"

#include "bosses/snowman/Missiles.h"
#include "framework/ColorUtil.h"
#include "hero/Prince.h"
#include "services/AudioController.h"

#include <algorithm>

namespace {

constexpr int ARM_ORDER = 995;
constexpr float FLIGHT_TIME = 0.3f;
constexpr float FADE_TIME = 0.3f;
constexpr float REACH = 10;
// In the order of `anis`, so that arm 0, the thrown ball, goes on downwards.
constexpr Cell HEADINGS[] = {{0, -1}, {0, 1}, {-1, 0}, {1, 0}};

} // namespace

void SnowManCrossBall::awake()
{
    for (SpriteAnimation*& arm : anis) {
        arm = &addAnimation(object(), "bosses/snowman/cross-ball", {0, 0}, ARM_ORDER);
        arm->frameRate = 15;
    }
    tf = &anis[0]->object();
    crossTf = &addSprite(object(), "bosses/snowman/cross-mark");
    splitAudio = clip("audio/snowman/split");
}

void SnowManCrossBall::preShow(Vec2 des, float speed)
{
    _des = des;
    _speed = speed;
    _isPlaying = true;
    object().show();
    crossTf->object().show();
    crossTf->object().position = des;
    crossTf->sortingOrder = rowOrder(snowman::MARK_ORDER, int(des.y / Setting::gridSize));
    for (SpriteAnimation* arm : anis) {
        arm->object().hide();
        arm->object().position = des;
        arm->spr().color = WHITE;
        arm->play(ENDLESS);
    }
}

void SnowManCrossBall::show()
{
    tf->show();
    audio().play("snowman/throw");
    tweeners[0] = tween::moveLocal(*tf, _des, FLIGHT_TIME).ease(Ease::InQuad).onComplete([this] { split(); });
}

void SnowManCrossBall::split()
{
    audio().play(splitAudio);
    _isShowing = true;
    crossTf->object().hide();
    for (std::size_t arm = 0; arm < ARMS; ++arm) {
        Object& flying = anis[arm]->object();
        flying.show();
        tweeners[arm] = snowman::travel(flying, snowman::beyondEdge(_des, HEADINGS[arm]), _speed);
        tweeners[arm].onComplete([this, arm] { fadeArm(arm); });
    }
}

void SnowManCrossBall::fadeArm(std::size_t arm)
{
    // Spent balls pile up over a fight, so they must cost nothing to keep.
    tweeners[arm] = ColorUtil::doFade(anis[arm]->spr(), 0.0f, FADE_TIME).onComplete([faded = anis[arm]] {
        faded->stop();
        faded->object().hide();
    });
    checkComplete();
}

// fadeArm calls this when it has just put a new fade into its slot, so at least that one counts as
// playing and the ball stays in play.
void SnowManCrossBall::checkComplete()
{
    _isPlaying = std::ranges::any_of(tweeners, &Tween::isPlaying);
}

// Slot 0 also plays during the throw; `_isShowing` keeps the ball harmless until it has split.
void SnowManCrossBall::onUpdate()
{
    for (std::size_t arm = 0; arm < ARMS; ++arm)
        if (_isShowing && tweeners[arm].isPlaying())
            hero().checkHitDis(anis[arm]->object().worldPosition(), REACH);
}

void SnowManCrossBall::kill()
{
    object().hide();
    _isPlaying = _isShowing = false;
    // Without this, a throw still under way could go on to split and set `_isShowing` again.
    for (std::size_t arm = 0; arm < ARMS; ++arm) {
        anis[arm]->stop();
        tweeners[arm].kill();
    }
}
