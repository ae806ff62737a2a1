/*
 * Builds the snowman out of sprites and sets down his movements in the fight as keyframe tracks.
 * Apart from the puddle, the pieces form a tree under the figure, so a track on one piece carries
 * all that hangs from it. addFightAnimator makes one state for each movement, and the stomp and
 * the throw call the given SnowManAni at the moment they take effect. Wincing lies outside the
 * states and swaps one face object for another.
 */
#include "bosses/snowman/SnowManRig.h"

#include "bosses/snowman/SnowMan.h"
#include "engine/motion/Animator.h"
#include "framework/SpriteAnimation.h"

namespace {

constexpr Vec2 SHOULDER{26, 40};
constexpr Vec2 PALM{33, 0};
constexpr Vec2 NECK = SnowManRig::NECK;
constexpr Vec2 CROWN = SnowManRig::CROWN;
constexpr float REST = SnowManRig::ARM_REST;
constexpr auto look = SnowManRig::look;

SpriteRenderer& addPiece(Object& parent, std::string_view name, Vec2 at, int depth)
{
    return addSprite(parent, fmt::format("bosses/snowman/{}", name), at, SnowManRig::ORDER + depth);
}

// The mirroring sits on a shoulder of its own: a side of -1 puts it at x = -26 and flips it.
// Inside it, one angle raises either arm alike, and tracks can set the arm's rotation and scale
// without undoing the flip.
Object& addArm(Object& figure, float side)
{
    Object& shoulder = figure.addChild("shoulder", {SHOULDER.x * side, SHOULDER.y});
    shoulder.scale.x = side;
    Object& arm = addPiece(shoulder, "arm", {0, 0}, 1).object();
    arm.rotation = REST;
    return arm;
}

// Two breaths of 1.4 seconds make one loop, so that he blinks only at every second breath. Each
// track ends on the value it began with; otherwise he would jerk when the loop starts again.
void idle(AnimationState& state, const SnowManRig& rig)
{
    const Keys<float> sway{{0, REST}, {0.7f, 0}, {1.4f, REST}, {2.1f, 0}, {2.8f, REST}};
    const Vec2 full{0.98f, 1.03f}, nod = NECK + Vec2{0, -2};
    state.scale(*rig.figure, {{0, {1, 1}}, {0.7f, full}, {1.4f, {1, 1}}, {2.1f, full}, {2.8f, {1, 1}}})
        .position(*rig.head, {{0, NECK}, {0.3f, nod}, {1, NECK}, {1.7f, nod}, {2.4f, NECK}})
        .rotation(*rig.leftArm, sway)
        .rotation(*rig.rightArm, sway)
        .sprite(*rig.face, {{0, look("idle")}, {0.9f, look("blink")}, {1.02f, look("idle")}})
        .loop();
}

void stomp(AnimationState& state, const SnowManRig& rig, SnowManAni& events)
{
    constexpr float JUMP = 0.2f, TOP = 0.45f, LAND = 0.6f;
    // Read once, when the state is made. The keys hold positions and not offsets, so the figure
    // must be standing in its resting place by then.
    const Vec2 ground = rig.figure->position;
    const Keys<float> arms{{0, REST}, {JUMP, -30}, {TOP, 45}, {LAND + 0.05f, -35}, {1.1f, -35}, {1.4f, REST}};
    // He leaves the ground at 0.2, is 22 up at 0.45 and lands at 0.6, when the event fires. The
    // helmet lags behind: it is 10 above the crown as he lands, and bounces back on to it by 0.85.
    state
        .position(*rig.figure,
                  {{JUMP, ground}, {TOP, ground + Vec2{0, 22}, Ease::OutQuad}, {LAND, ground, Ease::InQuad}})
        .scale(*rig.figure, {{0, {1, 1}},
                             {JUMP, {1.12f, 0.84f}},
                             {0.3f, {0.92f, 1.1f}},
                             {LAND, {1, 1}},
                             {LAND + 0.06f, {1.2f, 0.78f}},
                             {1, {1, 1}, Ease::OutBack}})
        .position(*rig.helmet, {{0.3f, CROWN}, {LAND, CROWN + Vec2{0, 10}}, {0.85f, CROWN, Ease::OutBounce}})
        .rotation(*rig.leftArm, arms)
        .rotation(*rig.rightArm, arms)
        .sprite(*rig.face, {{0, look("blink")}, {JUMP, look("shout")}, {1.25f, look("idle")}})
        .event(LAND, [&events] { events.onAttack1(); });
}

/// The wind-up is the hero's time to leave the marked row and column.
void hurl(AnimationState& state, const SnowManRig& rig, SnowManAni& events)
{
    constexpr float WOUND = 0.48f, RELEASE = 0.6f, THROUGH = 0.72f, END = 0.95f;
    // The held ball disappears at RELEASE, the same moment at which onAttack2 fires, so the hand
    // is empty once the throw is on its way. Arms and figure are back at rest by END, from where
    // the idle state goes on.
    state
        .rotation(*rig.leftArm, {{0, REST},
                                 {0.3f, 62},
                                 {WOUND, 68},
                                 {RELEASE, 50, Ease::InQuad},
                                 {THROUGH, -30, Ease::OutQuad},
                                 {END, REST}})
        .rotation(*rig.rightArm, {{0, REST}, {WOUND, -35}, {THROUGH, 20}, {END, REST}})
        .rotation(*rig.figure, {{0, 0}, {WOUND, -6}, {THROUGH, 5}, {END, 0}})
        .active(*rig.heldBall, {{0, true}, {RELEASE, false}})
        .scale(*rig.heldBall, {{0, {0, 0}}, {0.2f, {1, 1}, Ease::OutBack}})
        .sprite(*rig.face, {{0, look("aim")}, {RELEASE, look("shout")}, {END - 0.1f, look("idle")}})
        .event(RELEASE, [&events] { events.onAttack2(); });
}

// The arms take turns, one up while the other is at REST, and the head tips with them. First and
// last keys agree, for the loop.
void juggle(AnimationState& state, const SnowManRig& rig)
{
    state.rotation(*rig.leftArm, {{0, REST}, {0.3f, 60}, {0.6f, REST}})
        .rotation(*rig.rightArm, {{0, 60}, {0.3f, REST}, {0.6f, 60}})
        .rotation(*rig.head, {{0, 5}, {0.3f, -5}, {0.6f, 5}})
        .sprite(*rig.face, {{0, look("laugh")}})
        .loop();
}

void sag(AnimationState& state, const SnowManRig& rig)
{
    constexpr float SAGGED = SnowManRig::SAG_TIME;
    const Keys<float> arms{{0, 60}, {0.4f, 50}, {SAGGED, -45}};
    // The helmet is tossed up and falls beside him, turning by -385: one full turn and 25 more, so
    // it comes to lie askew. The puddle spreads until SAG_TIME and has faded at 2.5, when the
    // state ends.
    state.scale(*rig.figure, {{0, {0.9f, 1.12f}}, {0.3f, {1, 1}}, {SAGGED, {1.15f, 0.75f}}, {2.3f, {1.25f, 0.5f}}})
        .position(*rig.helmet, {{0, CROWN}, {0.3f, {30, 85}, Ease::OutQuad}, {0.9f, {72, -38}, Ease::InQuad}})
        .rotation(*rig.helmet, {{0, 0}, {0.9f, -385, Ease::Linear}})
        .rotation(*rig.leftArm, arms)
        .rotation(*rig.rightArm, arms)
        .sprite(*rig.face, {{0, look("dead")}})
        .active(rig.puddle->object(), {{0, true}})
        .scale(rig.puddle->object(), {{0.3f, {0.3f, 0.3f}}, {SAGGED, {1.2f, 1.2f}}})
        .alpha(*rig.puddle, {{2.25f, 1}, {2.5f, 0}});
}

} // namespace

SnowManRig SnowManRig::build(Object& parent, Vec2 at)
{
    SnowManRig rig;
    rig.puddle = &addPiece(parent, "puddle", at, 0);
    rig.figure = &parent.addChild("figure", at);
    rig.leftArm = &addArm(*rig.figure, -1);
    rig.rightArm = &addArm(*rig.figure, 1);
    addPiece(*rig.figure, "body", {0, 0}, 2);
    SpriteAnimation& scarf = addAnimation(*rig.figure, "bosses/snowman/scarf", NECK, ORDER + 3);
    scarf.frameRate = 4;
    scarf.playOnStart = true;

    rig.head = &rig.figure->addChild("head", NECK);
    rig.face = &addPiece(*rig.head, "head-idle", {0, 0}, 4);
    // Same place and depth as the face, so just one of the two may be active; setWincing sees to
    // that.
    rig.wince = &addPiece(*rig.head, "head-hurt", {0, 0}, 4);
    rig.helmet = &addPiece(*rig.head, "helmet", CROWN, 5).object();
    rig.heldBall = &addPiece(*rig.leftArm, "cross-ball", PALM, 6).object();

    // Hidden until the sag and the throw make them active. The entrance has no tracks for them, so
    // there they stay hidden.
    rig.puddle->object().hide();
    rig.heldBall->hide();
    rig.setWincing(false);
    return rig;
}

const Sprite* SnowManRig::look(std::string_view mood)
{
    return sprite(fmt::format("bosses/snowman/head-{}", mood));
}

Animator& SnowManRig::addFightAnimator(SnowManAni& events) const
{
    Animator& animator = figure->add<Animator>();
    const auto state = [&](std::string_view name, float length) -> AnimationState& {
        return animator.state(std::string(name), length);
    };
    const std::string atEase(SnowMan::IDLE);
    idle(state(SnowMan::IDLE, 2.8f), *this);
    // Stomp and throw go back to idle by themselves. Idle and the juggling loop, and the sag leads
    // nowhere, so those last until another state is played.
    stomp(state(SnowMan::ATTACK1, 1.4f).then(atEase), *this, events);
    hurl(state(SnowMan::ATTACK2, 0.95f).then(atEase), *this, events);
    juggle(state(SnowMan::ATTACK3, 0.6f), *this);
    sag(state(SnowMan::DEAD, 2.5f), *this);
    return animator;
}

// The states change the face's sprite but never whether it is active, so a wince can come and go
// in the middle of any of them.
void SnowManRig::setWincing(bool wincing) const
{
    face->object().setActive(!wincing);
    wince->object().setActive(wincing);
}
