/*
 * Moves one spiked snowball through its life: it appears, drops on to the board, rolls down, fades
 * and goes back to its pool. Each stage starts the next from a callback, and `tweener` holds the
 * current move or fade. SnowMan checks it for hits and ends the round once no ball is active.
 */
#include "bosses/snowman/SnowManBall.h"

#include "bosses/snowman/Missiles.h"
#include "framework/ColorUtil.h"
#include "services/AudioController.h"

namespace {

constexpr int BALL_ORDER = 990;
constexpr int TRAIL_ORDER = 500;
constexpr float DROP_TIME = 0.2f;
constexpr float ROLL_DELAY = 0.3f;
constexpr float END_Y = -20;
constexpr float FADE_TIME = 0.2f;

} // namespace

void SnowManBall::awake()
{
    tf = &object();
    showSpr = frames("bosses/snowman/ball-show");
    rollSpr = frames("bosses/snowman/ball-roll");
    rollingEffect = &addAnimation(*tf, "bosses/snowman/trail", {0, 0}, TRAIL_ORDER);
    rollingEffect->frameRate = 10;
    ballAni = &addAnimation(*tf, "bosses/snowman/ball-show", {0, 0}, BALL_ORDER);
    ballAni->frameRate = 12;
    dropEffect = &addParticles(*tf, snowman::debris("bosses/snowman/clod", 6), {0, -14});
}

void SnowManBall::show(Vec2 beginPos, float endY, float speed)
{
    tf->show();
    tf->position = beginPos;
    rollingEffect->object().hide();
    // A reused ball was faded to 0 at the end of its last roll.
    ballAni->spr().color.a = 1;
    ballAni->play(showSpr, 1, [this, endY, speed] {
        // The rolling frames are put in for the drop, and roll() sets them going on landing.
        ballAni->init(rollSpr);
        tweener = tween::moveLocalY(*tf, endY, DROP_TIME).onComplete([this, speed] { roll(speed); });
    });
}

void SnowManBall::roll(float speed)
{
    dropEffect->play();
    if (isHeard)
        audio().play("snowman/ball-land");
    ballAni->play(ENDLESS);
    // Rolls straight down after a pause of 0.3 s. From a landing at 140 to -20 it is 160 units, or
    // 2 s at a speed of 80.
    tweener = snowman::travel(*tf, {tf->position.x, END_Y}, speed).delay(ROLL_DELAY).onComplete([this] { fadeOut(); });
    // Tied to the start of the move, so the trail does not show during the pause.
    tweener.onStart([this] {
        rollingEffect->object().show();
        rollingEffect->play(ENDLESS);
    });
}

void SnowManBall::fadeOut()
{
    rollingEffect->object().hide();
    tweener = ColorUtil::doFade(ballAni->spr(), 0.0f, FADE_TIME).onComplete([this] { kill(); });
}

// Also called in mid-flight when the hero or the snowman dies. Killing the tween keeps its
// callback from starting the next stage on a hidden ball.
void SnowManBall::kill()
{
    tweener.kill();
    ballAni->stop();
    rollingEffect->stop();
    rollingEffect->object().hide();
    tf->hide();
}
