/*
 * Scripts the boss's entrance on one timeline of 4.6 s, in which the saucer arrives, steals stars
 * and opens, and its pilot barks and laughs. addDogEntrance builds the saucer and hands the same
 * AnimationState to four helpers, which add their keys and events to it. Pictures and sounds take
 * their times from the same constants, so moving a beat moves both. The props are children of the
 * saucer, so their places are relative to it.
 */
#include "bosses/Drama.h"
#include "bosses/Figures.h"
#include "bosses/dog/Dog.h"
#include "engine/motion/Animator.h"
#include "engine/render/ParticleSystem.h"

namespace {

constexpr BossArt art{"dog"};

// The beats of the scene, in seconds
constexpr float ARRIVED = 1.2f;
constexpr float LOOTED = 2.5f;
// The hatch opens 0.1 s after LOOTED, when the beam is already out.
constexpr float HATCH = 2.6f;
constexpr float BARK = 3.1f;
constexpr float LAUGH = 3.7f;
constexpr float LENGTH = 4.6f;

constexpr Vec2 NOZZLE{0, -41};
constexpr Vec2 LOOT_PLACES[]{{-30, -175}, {28, -160}, {-4, -190}};

Object& addProp(Object& parent, std::string_view name, Vec2 at, int order)
{
    return addSprite(parent, art(name), at, order, SortingLayer::Effect).object();
}

/// The closed saucer swoops in from far away.
void swoop(AnimationState& scene, Object& saucer)
{
    // The saucer shoots past its place to {55, 22}, leaning the other way, and settles back by
    // ARRIVED. Growing from a fifth of its size makes it seem to come from afar.
    scene.position(saucer, {{0, {-190, 120}}, {0.75f, {55, 22}, Ease::OutQuad}, {ARRIVED, {0, 0}}})
        .scale(saucer, {{0, Vec2{0.2f}}, {ARRIVED, {1, 1}}})
        .rotation(saucer, {{0, -20}, {0.75f, 16}, {ARRIVED, 0}});
    // In world space the puffs stay behind as a trail instead of moving along with the saucer.
    addParticles(saucer,
                 {.sprites = frames("bosses/dog/puff"),
                  .rate = 16,
                  .duration = ARRIVED,
                  .playOnShow = true,
                  .speed = {5, 15},
                  .size = {12, 18},
                  .endSize = 0.3f,
                  .worldSpace = true},
                 NOZZLE);
}

/// A tractor beam steals three stars from the board.
void loot(AnimationState& scene, Object& saucer)
{
    SpriteAnimation& beam = addAnimation(saucer, "bosses/dog/tractor", NOZZLE, DogOrder::BEAM, SortingLayer::Effect);
    beam.playOnStart = true;
    // Only the width is scaled, so the beam opens from a line and closes to one within 0.2 s at
    // either end.
    scene.active(beam.object(), {{0, false}, {ARRIVED, true}, {LOOTED, false}})
        .scale(beam.object(), {{ARRIVED, {0, 1}}, {ARRIVED + 0.2f, {1, 1}}, {LOOTED - 0.2f, {1, 1}}, {LOOTED, {0, 1}}});

    float start = ARRIVED + 0.1f;
    for (const Vec2 place : LOOT_PLACES) {
        Object& star = addProp(saucer, "loot", place, DogOrder::FIRE);
        // The stars set off at 1.3, 1.46 and 1.62 s and reach the nozzle at 2.05, 2.21 and 2.37 s,
        // before the beam goes out at 2.5 s. A fourth at this pace would arrive at 2.53 s, too
        // late.
        const float end = start + 0.75f;
        scene.position(star, {{start, place}, {end, NOZZLE, Ease::InQuad}})
            .scale(star, {{start, {0, 0}}, {start + 0.15f, {1, 1}}, {end - 0.05f, Vec2{0.5f}}, {end, {0, 0}}})
            .rotation(star, {{start, 0}, {end, 540, Ease::InQuad}});
        start += 0.16f;
    }
}

/// The dome flies off, and there he is.
void openHatch(AnimationState& scene, Object& saucer, SpriteAnimation& figure)
{
    Object& dome = addProp(saucer, "saucer-dome", {0, 0}, DogOrder::WEAPON);
    const float gone = HATCH + 0.6f;
    // Until HATCH the figure's own picture shows the saucer shut. The loose dome must appear at
    // the very moment that picture changes. The open one is held for 0.25 s before the idle loop
    // starts.
    scene.active(dome, {{0, false}, {HATCH, true}, {gone, false}})
        .position(dome, {{HATCH, {0, 0}}, {gone, {240, 230}, Ease::Linear}})
        .rotation(dome, {{HATCH, 0}, {gone, -500, Ease::Linear}})
        .scale(figure.object(),
               {{HATCH - 0.15f, {1, 1}}, {HATCH, {1.12f, 0.86f}}, {HATCH + 0.3f, {1, 1}, Ease::OutBack}})
        .event(HATCH, [&figure] { figure.spr().sprite = sprite("bosses/dog/toss-2"); })
        .event(HATCH + 0.25f, [&figure] { figure.play(frames("bosses/dog/idle"), ENDLESS); });
}

void barkAndLaugh(AnimationState& scene, Object& saucer, SpriteAnimation& figure)
{
    for (const float side : {-1.0f, 1.0f}) {
        Object& bark = addProp(saucer, "bark", {44 * side, 14}, DogOrder::WEAPON);
        // A scale of -1 mirrors the left bark, so one picture serves both sides.
        bark.scale.x = side;
        // The bark flashes twice, from 3.1 to 3.26 s and from 3.36 to 3.55 s, and is gone before
        // the laugh at 3.7 s.
        scene.active(bark,
                     {{0, false}, {BARK, true}, {BARK + 0.16f, false}, {BARK + 0.26f, true}, {BARK + 0.45f, false}});
    }
    scene.event(BARK, [&figure] { figure.play(frames("bosses/dog/aim"), ENDLESS); })
        .event(BARK, [] { game().shakeCamera(0.25f, 5, 40, 90); })
        .event(LAUGH, [&figure] { figure.play(frames("bosses/dog/laugh"), ENDLESS); });
}

} // namespace

Object& addDogEntrance(Object& parent)
{
    auto& drama = parent.addChild("DogEntrance").add<Drama>();
    Object& saucer = drama.addBossPlace().addChild("saucer");
    addSaucerFire(saucer);
    // The same animation plays the shut saucer first and the pilot's actions later, which is why
    // the hatch and the bark both take it.
    auto& figure = addAnimation(saucer, "bosses/dog/saucer-shut", {0, 0}, DogOrder::FIGURE, SortingLayer::Effect);

    AnimationState& scene = drama.script(LENGTH);
    swoop(scene, saucer);
    loot(scene, saucer);
    openHatch(scene, saucer, figure);
    barkAndLaugh(scene, saucer, figure);

    drama.cue(scene, 0, "dog/saucer");
    drama.cue(scene, ARRIVED, "dog/tractor");
    drama.cue(scene, HATCH, "dog/hatch");
    drama.cue(scene, BARK, "dog/bark");
    drama.cue(scene, LAUGH, "dog/laugh");
    return drama.raiseCurtain();
}
