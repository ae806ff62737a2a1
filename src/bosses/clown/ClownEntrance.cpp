// A toy drum drops into the spotlights and winds itself up, until Fizzwick bursts out of it.

#include "bosses/Drama.h"
#include "bosses/clown/ClownGroup.h"
#include "bosses/clown/ClownRig.h"

namespace {

// Seconds into the scene. An OutBounce drop first touches the ground after 1/2.75 of its time,
// here 0.8 * 0.36 = 0.29, so the sound is cued at 0.3.
constexpr float FIRST_BOUNCE = 0.3f;
constexpr float LANDED = 0.8f;
constexpr float WINDING = 0.9f;
constexpr float BURST = 2.4f;
constexpr float GLOVES = 3.1f;
constexpr float LAUGH = 3.6f;
constexpr float LENGTH = 4.6f;

void addSpotlights(AnimationState& scene, Object& stage)
{
    // The side's sign mirrors both the place and the angles, so one set of keys serves both
    // lights.
    for (const float side : {-1.0f, 1.0f}) {
        SpriteRenderer& light = addSprite(stage, "bosses/clown/spotlight", {110 * side, 130}, ClownOrder::TWIN);
        light.object().scale = Vec2{1.15f};
        scene.rotation(light.object(), {{0, 20 * side}, {0.5f, -48 * side}, {LANDED, -29 * side}})
            .alpha(light, {{0, 0}, {0.2f, 1}, {LAUGH, 1}, {LENGTH, 0}});
    }
}

void addWindUp(AnimationState& scene, const ClownRig& rig)
{
    constexpr float RATTLE = 0.06f, HALF_TURN = 0.25f, GONE = BURST + 0.6f;
    // The lid lies above the foremost part of the clown, and the key just behind the drum. Both
    // are children of the body and so drop and rattle with it.
    Object& lid = addSprite(rig.body, "bosses/clown/lid", rig.drum.position, rig.order + 10).object();
    Object& key = addSprite(rig.body, "bosses/clown/key", {27, -60}, rig.order - 1).object();

    Keys<Vec2> drop{{0, {0, 340}}, {LANDED, {0, 0}, Ease::OutBounce}, {WINDING, {0, 0}}};
    // The rattle grows with the strain, from nothing at WINDING to its full size at BURST.
    // Halfway, at 1.65 s, the offsets are (2, 3) and (-2, 0); y never goes below 0, so the drum
    // doesn't sink into the floor.
    for (float time = WINDING + RATTLE, side = 1; time < BURST; time += RATTLE, side = -side) {
        const float strain = (time - WINDING) / (BURST - WINDING);
        drop.push_back({time, Vec2{4 * side, 3 + 3 * side} * strain});
    }
    drop.push_back({BURST, {0, 0}});
    Keys<Vec2> turns;
    // Flipping the height between 1 and -1 makes the flat picture look as if it turned about its
    // long axis.
    for (float time = WINDING, flip = 1; time < BURST; time += HALF_TURN, flip = -flip)
        turns.push_back({time, {1, flip}});

    scene.position(rig.body, drop)
        .scale(key, turns)
        .position(key, {{BURST, key.position}, {GONE, {260, 60}, Ease::Linear}})
        .rotation(key, {{BURST, 0}, {GONE, -720, Ease::Linear}})
        .active(key, {{0, true}, {GONE, false}})
        .position(lid, {{BURST, lid.position}, {GONE, {-130, 360}, Ease::Linear}})
        .rotation(lid, {{BURST, 0}, {GONE, 540, Ease::Linear}})
        .active(lid, {{0, true}, {GONE, false}});
}

void addBurst(AnimationState& scene, const ClownRig& rig)
{
    constexpr float PEAK = BURST + 0.15f;
    const Keys<bool> outOfTheDrum{{0, false}, {BURST, true}};
    // The head starts 44 below its rest, where moveHead() has squeezed the spring to nothing, and
    // shoots up to 30 above it before it settles.
    rig.moveHead(scene, {{BURST, {0, -44}},
                         {PEAK, {0, 30}, Ease::OutQuad},
                         {LAUGH, {0, 0}, Ease::OutElastic},
                         {LAUGH + 0.25f, {0, 6}},
                         {LAUGH + 0.5f, {0, -3}},
                         {LAUGH + 0.75f, {0, 5}},
                         {LENGTH, {0, 0}}})
        .scale(rig.head, {{BURST, Vec2{0.2f}}, {PEAK, Vec2{1}, Ease::OutBack}})
        .active(rig.head, outOfTheDrum)
        .active(rig.spring, outOfTheDrum);
    // The gloves grow to their own scale and not to 1, because the left one is mirrored by a
    // negative x.
    for (Object* glove : {&rig.leftHand, &rig.rightHand})
        scene.scale(*glove, {{GLOVES, {0, 0}}, {GLOVES + 0.25f, glove->scale, Ease::OutBack}});
}

void addActing(AnimationState& scene, const ClownRig& rig)
{
    ParticleSettings shower = confetti(36);
    shower.direction = {30, 150};
    shower.speed = {140, 300};
    shower.lifetime = {0.7f, 1.1f};
    ParticleSystem& paper = addParticles(rig.body, std::move(shower), rig.drum.position);
    // Until the maps are filled, play() finds no frames and does nothing.
    rig.face.initAni();
    rig.hat.initAni();

    // The events run after addClownEntrance() has returned and its rig is gone, so they hold
    // copies of it; the objects it refers to live on in the tree.
    scene.event(BURST, [&paper, rig] {
        game().shakeCamera(0.25f, 8, 50, 90);
        paper.play();
        rig.face.thinkOut();
        rig.hat.thinkOut();
    });
    // The struck face is not in the face's map, so its frames go straight to the animation. The
    // hat keeps the still from the burst.
    scene.event(GLOVES, [rig] { rig.face.ani->play(frames("bosses/clown/face-struck"), 1); });
    scene.event(LAUGH, [rig] {
        rig.face.play(ClownHeadAniType::Laugh, 4);
        rig.hat.play(ClownHeadAniType::Laugh, 4);
    });
}

} // namespace

Object& addClownEntrance(Object& parent)
{
    auto& drama = parent.addChild("ClownEntrance").add<Drama>();
    Object& stage = drama.addBossPlace({BossBase::restingPlace().x, ClownGroup::STAGE_HEIGHT});
    // A bare rig without a Clown component: it can be posed by the scene but has no attacks of its
    // own.
    const ClownRig rig(stage, false);

    AnimationState& scene = drama.script(LENGTH);
    addSpotlights(scene, stage);
    addWindUp(scene, rig);
    addBurst(scene, rig);
    addActing(scene, rig);

    drama.cue(scene, FIRST_BOUNCE, "clown/roll");
    drama.cue(scene, WINDING, "clown/wind");
    drama.cue(scene, BURST, "clown/spring");
    drama.cue(scene, GLOVES, "clown/honk");
    drama.cue(scene, LAUGH, "clown/laugh");
    return drama.raiseCurtain();
}
