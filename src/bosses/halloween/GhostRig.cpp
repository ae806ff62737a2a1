/*
 * Builds the ghost's figure out of layered sprites and gives it an Animator with named states for
 * its moods and attacks. addGhost makes the parts first, because the tracks that addMoods and
 * addAttacks write refer to them. GhostParts carries them between these functions while building.
 * The slam is where animation drives the fight: its event calls DeadGod::onWave on the Animator's
 * object.
 */
#include "bosses/halloween/HalloweenRig.h"
#include "engine/render/ParticleSystem.h"
#include "framework/SpriteAnimation.h"

#include <array>

namespace halloween {
namespace {

// In the space of one side. The second space is mirrored, so its hand appears at {-46, -22}.
constexpr Vec2 HAND{46, -22};
constexpr float HAND_TILT = -25;
// Shared by the poses and the event, so the sound and the bones come just as the fists land.
constexpr float SLAM_TIME = 0.55f;

struct GhostParts {
    Object* body;
    Object* head;
    SpriteRenderer* face;
    std::array<SpriteRenderer*, 2> hands; ///< Each in a space of its own, so the same keys serve both.
    Object* wisp;                         ///< Burns on the neck while the head is away.
    Object* soul;
};

// Gives both hands the same path; the mirrored space turns it round for the second. A negative
// `fistsFrom` leaves the sprites alone. The first sprite key takes what the hand shows now, so
// this must run while the hands are still open.
void moveHands(AnimationState& state, const GhostParts& ghost, const Keys<Vec2>& path, float fistsFrom = -1)
{
    for (SpriteRenderer* hand : ghost.hands) {
        state.position(hand->object(), path);
        if (fistsFrom >= 0)
            state.sprite(*hand, {{0, hand->sprite}, {fistsFrom, sprite(art("ghost-hand-fist"))}});
    }
}

// Poses that return to idle end where `idle1` begins, with the head upright and the hands at HAND,
// so the change does not jump. `dead` neither loops nor leads on to another state.
void addMoods(Animator& ani, const GhostParts& ghost)
{
    auto& idle = ani.state("idle1", 1.5f).loop();
    idle.sprite(*ghost.face, cycle("ghost-head-idle", 4, 1.5f))
        .position(*ghost.body, swing<Vec2>({0, 0}, {0, 3}, 1.5f, 1.5f))
        .position(*ghost.head, {{0, {0, 0}}, {0.9f, {0, 4.5f}}, {1.5f, {0, 0}}});
    moveHands(idle, ghost, {{0, HAND}, {1, HAND + Vec2{2, 6}}, {1.5f, HAND}});

    auto& laugh = ani.state("laugh", 1.2f).then("idle1");
    laugh.sprite(*ghost.face, cycle("ghost-head-laugh", 10, 1.2f))
        .position(*ghost.head, swing<Vec2>({0, 0}, {0, 4}, 0.2f, 1.2f))
        .rotation(*ghost.head, {{0, 0}, {0.2f, 8}, {0.6f, -8}, {1, 8}, {1.2f, 0}});
    moveHands(laugh, ghost, {{0, HAND}, {0.15f, {24, -28}}, {1, {24, -25}}, {1.2f, HAND}}, 0);

    auto& dazed = ani.state("dazed", 0.6f);
    dazed.sprite(*ghost.face, {{0, sprite(art("ghost-head-hurt"))}})
        .rotation(*ghost.head, {{0, 24}, {0.35f, 24}, {0.55f, 0, Ease::OutBack}})
        .scale(*ghost.body, {{0, {1.15f, 0.8f}}, {0.3f, {1, 1}, Ease::OutBack}});
    moveHands(dazed, ghost, {{0, {52, -10}}, {0.35f, {38, 18}}, {0.6f, HAND}});

    // The soul is switched on by its key, which also starts its particles because they play when
    // shown.
    auto& dead = ani.state("dead", 2);
    dead.sprite(*ghost.face, {{0, sprite(art("ghost-head-dead"))}})
        .rotation(*ghost.head, {{0, 0}, {0.4f, 20, Ease::OutBack}})
        .active(*ghost.soul, {{0, true}});
    moveHands(dead, ghost, {{0, HAND}, {0.7f, {50, -52}, Ease::OutBounce}});
}

// `boneAttack` plays once and returns to idle, while `headAttack` loops until another state is
// played.
void addAttacks(Animator& ani, const GhostParts& ghost)
{
    auto& slam = ani.state("boneAttack", 1.3f).then("idle1");
    slam.sprite(*ghost.face, {{0, sprite(art("ghost-head-angry"))}})
        .position(*ghost.head, {{0, {0, 0}}, {0.4f, {0, 7}}, {SLAM_TIME, {0, -4}, Ease::InQuad}, {1.3f, {0, 0}}})
        .event(SLAM_TIME, [&ani] {
            playSound("tomb");
            // Looked up when the event fires, as Halloween::init adds DeadGod after the figure has
            // been built.
            ani.object().get<DeadGod>()->onWave();
        });
    // The hands close at 0.42, at the top of the swing, before they come down at 0.55.
    moveHands(slam, ghost,
              {{0, HAND}, {0.4f, {48, 22}}, {SLAM_TIME, {40, -40}, Ease::InQuad}, {1, {40, -40}}, {1.3f, HAND}}, 0.42f);

    auto& headless = ani.state("headAttack", 1).loop();
    headless.active(*ghost.head, {{0, false}})
        .active(*ghost.wisp, {{0, true}})
        .scale(*ghost.wisp, swing<Vec2>({1, 1}, {0.85f, 1.25f}, 0.25f, 1))
        .rotation(*ghost.body, swing(-4.0f, 4.0f, 1, 1))
        .position(ghost.hands[0]->object(), swing<Vec2>({22, 16}, {34, -2}, 0.5f, 1))
        .position(ghost.hands[1]->object(), swing<Vec2>({34, -2}, {22, 16}, 0.5f, 1));
}

Object& addSoul(Object& figure)
{
    return addParticles(figure, {.sprites = frames(art("wisp")),
                                 .rate = 9,
                                 .duration = 1.4f,
                                 .playOnShow = true,
                                 .lifetime = {0.8f, 1.2f},
                                 .direction = {75, 105},
                                 .area = {70, 80},
                                 .size = {10, 18}})
        .object();
}

} // namespace

// Layers go from back to front: body, then head and wisp, then hands. The wisp and the soul start
// hidden and are left to the states that show them.
Figure addGhost(Object& parent)
{
    Object& figure = parent.addChild("ghost", GHOST_NECK);
    SpriteAnimation& body = addAnimation(figure, art("ghost-body"), {0, 0}, FIGURE_ORDER);
    body.frameRate = 6;
    body.playOnStart = true;

    GhostParts ghost{};
    ghost.body = &body.object();
    ghost.head = &figure.addChild("anihead");
    ghost.face = &addSprite(*ghost.head, art("ghost-head-idle"), {0, 0}, FIGURE_ORDER + 1);
    // Mirroring the space turns the tilt round as well, so both hands can take HAND and HAND_TILT
    // unchanged.
    for (const std::size_t side : {0u, 1u}) {
        Object& space = figure.addChild("side");
        space.scale.x = side == 0 ? 1 : -1;
        ghost.hands[side] = &addSprite(space, art("ghost-hand-open"), HAND, FIGURE_ORDER + 2);
        ghost.hands[side]->object().rotation = HAND_TILT;
    }
    ghost.wisp = &addSprite(figure, art("wisp"), {0, 10}, FIGURE_ORDER + 1).object();
    ghost.wisp->hide();
    ghost.soul = &addSoul(figure);
    ghost.soul->hide();

    auto& ani = figure.add<Animator>();
    addMoods(ani, ghost);
    addAttacks(ani, ghost);
    const Figure made{&ani, ghost.head, ghost.face,
                      &addSprite(*ghost.head, art("ghost-head-hurt"), {0, 0}, FIGURE_ORDER + 1)};
    // Starts without the pained look, as Halloween::showHurt leaves it after a hit.
    made.wince(false);
    return made;
}

} // namespace halloween
