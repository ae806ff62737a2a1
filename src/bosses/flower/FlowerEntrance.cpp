/*
 * Scripts the boss's entrance as one timeline of LENGTH seconds. addFlowerEntrance builds a stage
 * with an Orchid on it, then grow, unfurl and preen each add their keys and events to the same
 * AnimationState, at times taken from the shared beats. Camera shakes and sounds are laid over
 * them at those beats, so moving a beat moves all that hangs on it.
 */
#include "bosses/Drama.h"
#include "bosses/flower/Flowey.h"
#include "bosses/flower/Orchid.h"
#include "engine/motion/Animator.h"
#include "engine/render/ParticleSystem.h"

namespace {

// The beats of the scene, in seconds
constexpr float SPROUT = 0.3f;
// Must stay later than 1.15, the last fixed key of the bud's wobble in grow.
constexpr float GROWN = 1.4f;
constexpr float UNFURL = 1.6f;
constexpr float PREEN = 2.2f;
// Must stay later than PREEN + 0.6, here 2.8, where the glint reaches its full size.
constexpr float STARTLED = 3.1f;
constexpr float ANGRY = 3.3f;
constexpr float LAUGH = 3.8f;
constexpr float LENGTH = 4.8f;

constexpr Vec2 HEM{0, -84};
constexpr Vec2 MIRROR{-60, -18};

void popOut(AnimationState& scene, Object& piece, float time)
{
    scene.scale(piece, {{time, {0, 0}}, {time + 0.35f, {1, 1}, Ease::OutBack}});
}

/// A bud shoots up from the ground on her gown of leaves.
void grow(AnimationState& scene, Object& stage, const Orchid& figure)
{
    Object& bud = addSprite(stage, "bosses/flower/bud", HEM, Orchid::PROP).object();
    // The gown's last key is the place that Orchid gave it, so it ends where the figure expects
    // it.
    scene.position(figure.gown, {{SPROUT, HEM}, {GROWN, figure.gown.position, Ease::OutQuad}})
        .scale(figure.gown, {{SPROUT, {0, 0}}, {GROWN, {1, 1}, Ease::OutQuad}})
        .position(bud, {{SPROUT, HEM}, {GROWN, Orchid::FACE_PLACE, Ease::OutQuad}})
        .scale(bud, {{SPROUT, {0, 0}}, {GROWN, {1, 1}, Ease::OutQuad}, {UNFURL, {1.25f, 0.8f}}})
        .rotation(bud, {{SPROUT, 0}, {0.6f, 14}, {0.9f, -11}, {1.15f, 7}, {GROWN, 0}})
        .active(bud, {{0, true}, {UNFURL, false}});
}

void unfurl(AnimationState& scene, Object& stage, const Orchid& figure)
{
    float time = UNFURL;
    // The exchange hands out the old time and moves on to the next, so the five pieces start at
    // 1.6, 1.68, 1.76, 1.84 and 1.92. The last is full size at 2.27.
    for (Object* petal : {&figure.crest, figure.wings[0], figure.wings[1], figure.sepals[0], figure.sepals[1]})
        popOut(scene, *petal, std::exchange(time, time + 0.08f));
    figure.face.setCurFrameIdx(3); // eyes shut
    scene.active(figure.face.object(), {{0, false}, {UNFURL, true}});

    ParticleSystem& burst = addParticles(stage,
                                         {.sprites = frames("levels/meadow/petal"),
                                          .burst = 22,
                                          .lifetime = {0.7f, 1.1f},
                                          .speed = {110, 220},
                                          .gravity = {0, -70},
                                          .drag = 0.9f,
                                          .size = {10, 15},
                                          .spin = {-300, 300}},
                                         Orchid::FACE_PLACE);
    scene.event(UNFURL, [&burst] { burst.play(); });
}

/// She admires herself in her mirror, until she notices the hero.
void preen(AnimationState& scene, Object& stage, const Orchid& figure)
{
    for (Object* arm : figure.arms)
        popOut(scene, *arm, PREEN);
    Object& glint = addSprite(stage, "bosses/flower/glint", MIRROR, Orchid::PROP).object();
    // The glint starts 0.35 seconds after PREEN, just when popOut has brought the arms to full
    // size, and is gone when she is startled.
    scene.scale(glint, {{PREEN + 0.35f, {0, 0}}, {PREEN + 0.6f, Vec2{1.2f}}, {STARTLED, {0, 0}}})
        .rotation(glint, {{PREEN, 0}, {STARTLED, 270}})
        .rotation(figure.face.object(), {{PREEN, 0}, {PREEN + 0.3f, 8}, {STARTLED, 8}, {STARTLED + 0.08f, 0}});

    const auto act = [&](float time, std::string_view mood, int loop) {
        // The figure is captured by copy, since the local one in addFlowerEntrance is gone when
        // the event fires. The copy's references still lead to the pieces on the stage.
        scene.event(time, [figure, mood, loop] {
            figure.animator.play(mood);
            figure.face.play(Orchid::faceFrames(mood), loop);
        });
    };
    act(PREEN, "idle", ENDLESS);
    // Only the face changes here: the body keeps its idle sway for 0.2 seconds, until ANGRY.
    scene.event(STARTLED, [&face = figure.face] { face.play(Frames{sprite("bosses/flower/hit-0")}, 1); });
    act(ANGRY, "angry", 1);
    act(LAUGH, "laugh", ENDLESS);
    // She ends in the same animation that Flowey::init starts with.
    act(LENGTH - 0.15f, "idle", ENDLESS);
}

} // namespace

Object& addFlowerEntrance(Object& parent)
{
    auto& drama = parent.addChild("FlowerEntrance").add<Drama>();
    Object& stage = drama.addBossPlace();
    const Orchid figure(stage);

    AnimationState& scene = drama.script(LENGTH);
    grow(scene, stage, figure);
    unfurl(scene, stage, figure);
    preen(scene, stage, figure);
    // The shakes fall together with the thunder and bloom cues below.
    for (const float time : {0.0f, ANGRY})
        scene.event(time, [] { game().shakeCamera(0.3f, 5, 40, 90); });

    drama.cue(scene, 0, "flower/thunder");
    drama.cue(scene, SPROUT, "flower/grow");
    drama.cue(scene, UNFURL, "flower/unfurl");
    drama.cue(scene, ANGRY, "flower/bloom");
    drama.cue(scene, LAUGH, "flower/laugh");
    return drama.raiseCurtain();
}
