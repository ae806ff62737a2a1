// The states of a clown's body animator.

#include "bosses/clown/ClownRig.h"

namespace {

/// From rest to one side, to the other, and back to rest.
template <class T>
Keys<T> swing(float period, T rest, T reach)
{
    // With a period of 1.2 and a reach of 4 the value peaks at +4 after 0.3 s and at -4 after 0.9
    // s. It arrives at rest at full speed and leaves at full speed, so the loop shows no halt at
    // its seam.
    return {{0, rest},
            {period / 4, rest + reach, Ease::OutQuad},
            {period * 3 / 4, rest - reach},
            {period, rest, Ease::InQuad}};
}

/// To and fro, ever less.
template <class T>
Keys<T> whip(float length, T reach)
{
    // A length of 1.2 and a reach of 14 give +14 at 0.075 s, -12.25 at 0.225 s and so on down to
    // -1.75 at 1.125 s, then rest.
    constexpr int SWINGS = 8;
    Keys<T> keys{{0, T{0}}};
    for (int i = 0; i < SWINGS; ++i)
        keys.push_back(
            {length * (float(i) + 0.5f) / SWINGS, reach * ((i % 2 ? -1.0f : 1.0f) * (1 - float(i) / SWINGS))});
    keys.push_back({length, T{0}});
    return keys;
}

void addBobbing(Animator& ani, const ClownRig& rig, std::string name, float period, float lift, float tilt)
{
    // Keys hold local positions, not offsets. The head rests at its parent's origin, but the hands
    // don't, so their own positions must be passed as the rest. They move against each other, one
    // up while the other is down.
    rig.moveHead(ani.state(std::move(name), period).loop(), swing<Vec2>(period, {0, 0}, {0, lift}))
        .rotation(rig.head, swing(period, 0.0f, tilt))
        .position(rig.leftHand, swing<Vec2>(period, rig.leftHand.position, {0, 3}))
        .position(rig.rightHand, swing<Vec2>(period, rig.rightHand.position, {0, -3}));
}

void addThink(Animator& ani, const ClownRig& rig)
{
    constexpr float INSIGHT = 1.3f, LENGTH = 2.8f, TREMOR = 0.05f;
    SpriteRenderer& wave = addSprite(rig.body, "bosses/clown/mind-wave", {0, 12}, rig.order - 1);
    wave.object().hide();

    // The head sinks by 6 before the tremor begins: i starts at 3, so the first shaken key comes
    // at 0.15 s. It then trembles 1.2 to either side until INSIGHT, leaps to 16 and springs back.
    Keys<Vec2> lifts{{0, {0, 0}}};
    for (int i = 3; float(i) * TREMOR < INSIGHT; ++i)
        lifts.push_back({float(i) * TREMOR, {i % 2 ? 1.2f : -1.2f, -6}});
    lifts.push_back({INSIGHT + 0.12f, {0, 16}, Ease::OutQuad});
    lifts.push_back({LENGTH, {0, 0}, Ease::OutElastic});

    rig.moveHead(ani.state("Think", LENGTH), lifts)
        .active(wave.object(), {{0, true}, {INSIGHT + 0.4f, false}})
        .rotation(wave.object(), {{0, 0}, {INSIGHT + 0.4f, 360, Ease::InQuad}})
        .scale(wave.object(), {{0, Vec2{0.8f}}, {INSIGHT, Vec2{1.5f}}, {INSIGHT + 0.4f, Vec2{2.6f}, Ease::OutQuad}})
        .alpha(wave, {{0, 0}, {0.2f, 1}, {INSIGHT, 1}, {INSIGHT + 0.4f, 0}});
}

void addTakeHat(Animator& ani, const ClownRig& rig, ClownAniController& relay)
{
    constexpr float GRASP = 0.3f, HELD_OUT = 0.7f, CONJURE = 1.1f, LENGTH = 1.4f;
    Object& hat = *rig.hat.tf;
    // Both ways share their times, so hand and hat move as one. For the hat the grasp is its own
    // rest, which keeps it on the head until the hand has come. Its keys are local to the face, 12
    // above the body's origin: (92, 4) there is (92, 16) for the body, next to the hand at (62,
    // 14).
    const auto swungOut = [](Vec2 rest, Vec2 grasp, Vec2 out) -> Keys<Vec2> {
        const Vec2 shaken = out + Vec2{0, 10};
        return {{0, rest},   {GRASP, grasp}, {HELD_OUT, out}, {0.8f, shaken},
                {0.9f, out}, {1.0f, shaken}, {CONJURE, out},  {LENGTH, rest}};
    };
    ani.state("TakeHat", LENGTH)
        .position(rig.rightHand, swungOut(rig.rightHand.position, {32, 38}, {62, 14}))
        .position(hat, swungOut(hat.position, hat.position, {92, 4}))
        .rotation(hat, {{GRASP, 0}, {HELD_OUT, -180}})
        .rotation(rig.head, {{GRASP, 0}, {HELD_OUT, -4}, {CONJURE, -4}, {LENGTH, 0}})
        .event(CONJURE, [&relay] { relay.onTakeHat(); })
        .then("Laugh");
}

void addHurt(Animator& ani, const ClownRig& rig, ClownAniController& relay)
{
    constexpr float LENGTH = 1.2f;
    // The head swings only sideways, so moveHead() leaves the spring's length alone and the spring
    // is tilted by keys of its own.
    rig.moveHead(ani.state("Hurt", LENGTH), whip(LENGTH, Vec2{14, 0}))
        .rotation(rig.head, whip(LENGTH, -25.0f))
        .rotation(rig.spring, whip(LENGTH, -20.0f))
        .event(LENGTH, [&relay] { relay.onHurtEnd(); })
        .then("Idle");
}

} // namespace

// The names must match those in stateName() and ClownAniController::play(), which pick the states
// by them. The relay is returned so that the caller can give it the hands.
ClownAniController& addBodyStates(const ClownRig& rig)
{
    auto& ani = rig.body.add<Animator>();
    auto& relay = rig.body.add<ClownAniController>();
    relay.ani = &ani;
    addBobbing(ani, rig, "Idle", 1.2f, 4, 3);
    addBobbing(ani, rig, "Laugh", 0.4f, 5, 0);
    addBobbing(ani, rig, "Ball", 0.5f, 1, 6);
    addBobbing(ani, rig, "Circle", 0.6f, 4, 10);
    addBobbing(ani, rig, "Poker", 0.8f, 2, 2);
    rig.moveHead(ani.state("IdleToBall", 0.4f), {{0, {0, 0}}, {0.15f, {0, -8}}, {0.3f, {0, 6}}, {0.4f, {0, 0}}});
    addThink(ani, rig);
    addTakeHat(ani, rig, relay);
    addHurt(ani, rig, relay);
    return relay;
}
