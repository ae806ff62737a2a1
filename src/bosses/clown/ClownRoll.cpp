/*
 * Carries one thrown barrel from the clown's hand to its breaking. init() starts a tween sequence
 * whose completion calls land(), and land() puts the barrel on the board and sets _isAlive. From
 * then on onRound() counts bumps down and ends in dead(). _isAlive stands for being registered on
 * the board at `location`, so it decides whether clear() has a cell to give back.
 */
#include "bosses/clown/ClownRoll.h"

#include "board/GameController.h"
#include "board/MapGenerator.h"
#include "bosses/CellMarks.h"
#include "bosses/clown/ClownRig.h"
#include "hero/Prince.h"
#include "services/AudioController.h"

namespace {

constexpr int BUMPS = 3;
constexpr float REACH = 20;
constexpr float CROSS_TIME = 1;
constexpr float RISE = 50;
constexpr float RISE_TIME = 0.1f;
constexpr float FALL_AT = 0.21f;
// The fall ends at 0.21 + 0.9 = 1.11 s, after the crossing is over at 1 s, so the last stretch is
// straight down and land() comes at 1.11 s.
constexpr float FALL_TIME = 0.9f;
// The marker closes in on the cell, and stays wide enough to show around the hero who stands there.
constexpr Vec2 TIP_WIDE{1.8f};
constexpr Vec2 TIP_TIGHT{1.3f};
// The sights over the cell turn and close in with it, and lock on as the barrel comes down.
constexpr Vec2 SIGHT_WIDE{1.6f};
constexpr Vec2 SIGHT_TIGHT{1.05f};
constexpr float SIGHT_TURN = 90;

ParticleSettings splinters()
{
    ParticleSettings settings = confetti(7);
    settings.sprites = frames("bosses/clown/stave");
    return settings;
}

} // namespace

Object& ClownRoll::build(Object& parent)
{
    SpriteAnimation& spin = addAnimation(parent, "bosses/clown/roll");
    spin.frameRate = 16;
    auto& roll = spin.object().add<ClownRoll>();
    roll.tf = &spin.object();
    roll.ani = &spin;
    roll.tip = &addFloorMark(parent, "bosses/clown/roll-mark").object();
    roll.sight = &addSprite(parent, "bosses/clown/roll-sight", {0, 0}, ClownOrder::SIGHT).object();
    roll.sight->hide();
    roll.explode = &addParticles(parent, splinters());
    roll.finalSpr = frames("bosses/clown/roll-standing");
    return *roll.tf;
}

void ClownRoll::init(Vec2 initPos, Cell loc, const AudioClip* cicleAudio)
{
    location = loc;
    // Until land() sets this, onRound() and dead() return at once, so a barrel in the air can be
    // neither bumped nor broken.
    _isAlive = false;
    const Vec2 target = cellPosition(loc);
    tip->position = target;
    tip->scale = TIP_WIDE;
    tip->show();
    sight->position = target;
    sight->scale = SIGHT_WIDE;
    sight->rotation = SIGHT_TURN;
    sight->show();
    // This must come before the sequence is built, because the rise is measured from
    // tf->position.y.
    tf->setWorldPosition(initPos);
    ani->spr().sortingOrder = ClownOrder::THROWN;
    ani->play(ENDLESS);

    _dropTweener.kill();
    _dropTweener = tween::sequence(*tf)
                       .append(tween::moveLocalX(*tf, target.x, CROSS_TIME).ease(Ease::Linear))
                       .insert(0, tween::moveLocalY(*tf, tf->position.y + RISE, RISE_TIME).ease(Ease::OutQuad))
                       .insert(0, tween::scale(*tip, TIP_TIGHT, CROSS_TIME).ease(Ease::OutQuad))
                       .insert(0, tween::scale(*sight, SIGHT_TIGHT, FALL_AT + FALL_TIME).ease(Ease::OutQuad))
                       .insert(0, tween::rotate(*sight, 0, FALL_AT + FALL_TIME).ease(Ease::OutQuad))
                       .insert(FALL_AT, tween::moveLocalY(*tf, target.y, FALL_TIME).ease(Ease::InQuad))
                       .onComplete([this, cicleAudio] { land(cicleAudio); });
}

void ClownRoll::land(const AudioClip* sound)
{
    audio().play(sound);
    hero().checkHitDis(tf->worldPosition(), REACH);
    board().putSthOnMap(tf, location);
    _isAlive = true;
    _round = BUMPS;
    tip->scale = {1, 1};
    sight->hide(); // it would cover the standing barrel
    ani->stop();
    ani->spr().sprite = finalSpr[0];
    ani->spr().sortingOrder = rowOrder(ClownOrder::STANDING, location.y);
}

void ClownRoll::onRound()
{
    if (!_isAlive)
        return;
    // From 3, the first bump leaves 2 and shows finalSpr[1], the second leaves 1 and shows
    // finalSpr[2], and the third breaks the barrel.
    if (--_round <= 0)
        return dead();
    ani->spr().sprite = finalSpr[BUMPS - _round];
    _curTween.kill();
    _curTween = tween::shake(*tf, 0.3f, 10, 50, 5);
}

void ClownRoll::dead()
{
    if (!_isAlive)
        return;
    // This has to come before explode->play(), because clear() also wipes the splinters through
    // kill().
    clear();
    tf->hide();
    tip->hide();
    explode->object().position = tf->position;
    explode->play();
    audio().play("clown/break");
}

void ClownRoll::kill()
{
    explode->clear();
}

void ClownRoll::clear()
{
    sight->hide();
    ani->stop();
    _dropTweener.kill();
    _curTween.kill();
    kill();
    // The flag drops before the board is told, so a second clear() doesn't free the cell again,
    // and a barrel that never landed frees nothing.
    if (std::exchange(_isAlive, false))
        board().clearSthOnMap(tf, location);
}
