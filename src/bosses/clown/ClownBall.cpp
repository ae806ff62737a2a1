/*
 * Throws a ball onto a cell of the board and bounces it down a row at a time until it bursts below
 * the lowest one. The routine fly() keeps the time and counts the rows, while the tweens in seq
 * move the ball, so a tween must not outlast the wait that goes with it. Both dead() and clear()
 * lead to kill(), which frees the ball for the next throw.
 */
#include "bosses/clown/ClownBall.h"

#include "board/GameController.h"
#include "bosses/CellMarks.h"
#include "bosses/clown/ClownRig.h"
#include "hero/Prince.h"
#include "services/AudioController.h"

namespace {

constexpr float REACH = 15;
constexpr float THROW_TIME = 0.5f;
constexpr float THROW_RISE = 40;
constexpr float THROW_RISE_TIME = 0.2f;
constexpr float HOP = 20;
constexpr float HOP_SHARE = 0.3f; // of the time in the air
constexpr float HOP_SCALE = 1.3f;
constexpr float STRAIGHT_FLATNESS = 0.4f;
constexpr float DIAGONAL_FLATNESS = 0.6f;
constexpr float BURST_TIME = 0.3f;

} // namespace

Object& ClownBall::build(Object& parent)
{
    SpriteAnimation& spin = addAnimation(parent, "bosses/clown/ball", {0, 0}, ClownOrder::THROWN);
    spin.frameRate = 12;
    auto& ball = spin.object().add<ClownBall>();
    ball.tf = &spin.object();
    ball.ani = &spin;
    ball.tip = &addFloorMark(parent, "bosses/clown/ball-mark").object();
    ball.explode = &addParticles(parent, confetti(14));
    return *ball.tf;
}

void ClownBall::init(Vec2 initPos, int x, int y, int path, float gap, int dx, const AudioClip* bounceAudio)
{
    isDead = false;
    curX = x;
    curY = y;
    _gap = gap;
    _boundAudio = bounceAudio;
    tf->show();
    tf->setWorldPosition(initPos);
    // A burst can cut a squash short, so the scale has to start afresh.
    tf->scale = {1, 1};
    tip->show();
    moveTip();
    ani->play(ENDLESS);
    _curRoutine = startRoutine(fly(path, dx));
}

Vec2 ClownBall::target() const
{
    return cellPosition({curX, curY});
}

// With y = 2 the hero is checked for in rows 2, 1 and 0; the third bounce leads to row -1, and the
// ball bursts 0.5 s plus three gaps after the throw. curY drops before each bounce is built, so
// target() already means the next cell there.
Routine ClownBall::fly(int path, int dx)
{
    const Tween rise = tween::moveLocalY(*tf, tf->position.y + THROW_RISE, THROW_RISE_TIME).ease(Ease::OutQuad);
    const Tween fall = tween::moveLocalY(*tf, target().y, THROW_TIME - THROW_RISE_TIME).ease(Ease::InQuad);
    seq = tween::sequence(*tf).append(rise).append(fall).insert(
        0, tween::moveLocalX(*tf, target().x, THROW_TIME).ease(Ease::Linear));
    co_await seconds(THROW_TIME);

    while (curY >= 0) {
        hero().checkHitDis(tf->worldPosition(), REACH);
        --curY;
        if (path == 0)
            verticle();
        else
            corner(dx);
        co_await seconds(_gap);
    }
    dead();
}

Sequence ClownBall::squash(float flatness)
{
    return tween::sequence(*tf).append(
        tween::scaleY(*tf, flatness, SQUASH_TIME / 2).ease(Ease::OutQuad).loops(2, Loop::Yoyo));
}

/// One bounce straight down.
void ClownBall::verticle()
{
    audio().play(_boundAudio);
    // The gap must exceed SQUASH_TIME. A gap of 0.7 gives 0.2 for the squash, 0.15 for the rise
    // and 0.35 for the fall.
    const float airTime = _gap - SQUASH_TIME;
    const Sequence bounce = squash(STRAIGHT_FLATNESS);
    seq = bounce;
    // Below row 0 there is no cell left to mark, so the marker stays where it is.
    if (curY < 0) {
        bounce.append(tween::moveLocalY(*tf, target().y, airTime).ease(Ease::InBack));
        return;
    }
    const float up = airTime * HOP_SHARE, down = airTime - up;
    bounce.append(tween::moveLocalY(*tf, tf->position.y + HOP, up).ease(Ease::OutQuad).onStart([this] { moveTip(); }))
        .join(tween::scale(*tf, Vec2{HOP_SCALE}, up))
        .append(tween::moveLocalY(*tf, target().y, down).ease(Ease::InQuad))
        .join(tween::scale(*tf, Vec2{1}, down));
}

/// One bounce down and aside.
void ClownBall::corner(int dx)
{
    curX += dx;
    const float airTime = _gap - SQUASH_TIME;
    const Tween fall = tween::moveLocalY(*tf, target().y, airTime).ease(Ease::InBack);
    if (curY >= 0)
        fall.onStart([this] { moveTip(); });
    // The sideways move starts with the squash, the fall only after it: with a gap of 0.7 they run
    // from 0 to 0.5 and from 0.2 to 0.7.
    seq = squash(DIAGONAL_FLATNESS)
              .join(tween::moveLocalX(*tf, target().x, airTime).ease(Ease::Linear))
              .insert(SQUASH_TIME, fall);
}

void ClownBall::dead()
{
    if (!tf->isActive())
        return;
    seq.kill();
    ani->stop();
    tf->hide(); // which ends its flight
    tip->hide();
    explode->object().position = tf->position;
    explode->play();
    audio().play("clown/pop");
    // The wait runs on the confetti because the ball is hidden by now. It takes over the flight's
    // handle, so clear() can stop it too.
    _curRoutine = explode->after(BURST_TIME, [this] { kill(); });
}

void ClownBall::clear()
{
    ani->stop();
    seq.kill();
    _curRoutine.stop();
    explode->clear();
    kill();
}
