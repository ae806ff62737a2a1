/*
 * Builds the boss's figure from sprites and defines the body poses that the entrance and the fight
 * play by name. The body holds gown, petals and arms, while the face hangs beside it on the
 * parent, so that the body can be hidden alone. Left and right pieces sit in mirrored halves,
 * which lets one set of keys move both.
 */
#include "bosses/flower/Orchid.h"

#include "bosses/Figures.h"
#include "engine/motion/Animator.h"

namespace {

constexpr BossArt art{"flower"};

Object& addPiece(Object& parent, std::string_view name, Vec2 at, int order)
{
    return addSprite(parent, art(name), at, order).object();
}

/// The left and the right half share their pieces' places and angles, through a mirror.
Object& addHalf(Object& parent, std::size_t side)
{
    Object& half = parent.addChild("half");
    // Side 0 is flipped: an arm placed at x 10 shows at -10, and the same angle leans it the other
    // way.
    half.scale.x = side == 0 ? -1 : 1;
    return half;
}

void turn(AnimationState& state, const std::array<Object*, 2>& pair, const Keys<float>& angles)
{
    for (Object* piece : pair)
        state.rotation(*piece, angles);
}

} // namespace

// Members are initialized in the order of their declaration in the struct, so body must stay
// declared ahead of what is built on it, and petals ahead of crest.
Orchid::Orchid(Object& parent)
    : body(parent.addChild("body")), animator(body.add<Animator>()), gown(addPiece(body, "gown", {0, -34}, GOWN)),
      petals(body.addChild("petals", FACE_PLACE)), crest(addPiece(petals, "crest", {0, 0}, PETALS)),
      face(addAnimation(parent, art("idle"), FACE_PLACE, FACE))
{
    for (const std::size_t side : {0u, 1u}) {
        Object& half = addHalf(petals, side);
        sepals[side] = &addPiece(half, "sepal", {0, 0}, PETALS);
        wings[side] = &addPiece(half, "wing", {0, 0}, PETALS);
        // The arms get a half of their own under the body, so that scaling the petals leaves them
        // alone.
        arms[side] = &addPiece(addHalf(body, side), side == 0 ? "arm-mirror" : "arm-fan", {10, -43}, ARMS);
    }
    defineStates();
}

void Orchid::defineStates()
{
    // In a looping state the first and last keys are equal, so that it repeats without a jump. The
    // second arm swings once a second, twice as fast as the rest.
    AnimationState& idle = animator.state("idle", 2).loop();
    turn(idle, wings, {{0, -4}, {1, 4}, {2, -4}});
    idle.rotation(crest, {{0, -3}, {1, 3}, {2, -3}})
        .rotation(*arms[0], {{0, 3}, {1, -3}, {2, 3}})
        .rotation(*arms[1], {{0, -8}, {0.5f, 8}, {1, -8}, {1.5f, 8}, {2, -8}});

    AnimationState& angry = animator.state("angry", 0.5f);
    angry.scale(petals, {{0, {1, 1}}, {0.1f, Vec2{0.85f}}, {0.25f, Vec2{1.2f}}, {0.5f, Vec2{1.1f}}});
    turn(angry, wings, {{0.1f, 0}, {0.25f, 14}});
    turn(angry, arms, {{0.1f, 0}, {0.25f, 25}});

    AnimationState& laugh = animator.state("laugh", 0.25f).loop();
    turn(laugh, wings, {{0, 8}, {0.125f, 2}, {0.25f, 8}});
    turn(laugh, arms, {{0, 12}, {0.125f, 18}, {0.25f, 12}});

    // The wind-up peaks at 0.5 seconds, which is how long drop lets a spit grow, and the petals
    // snap open just as it starts to fall.
    AnimationState& blow = animator.state("blow", 0.85f);
    blow.scale(petals, {{0, {1, 1}}, {0.5f, Vec2{0.9f}}, {0.57f, Vec2{1.1f}}, {0.85f, {1, 1}}});
    turn(blow, wings, {{0, 0}, {0.5f, -10}, {0.57f, 6}, {0.85f, 0}});
    turn(blow, arms, {{0, 0}, {0.5f, -15}, {0.57f, 10}, {0.85f, 0}});

    AnimationState& cry = animator.state("cry", 0.3f);
    cry.rotation(crest, {{0, 0}, {0.3f, 20}});
    turn(cry, wings, {{0, 0}, {0.3f, -18}});
    turn(cry, arms, {{0, 0}, {0.3f, -20}});

    animator.state("dead", 0); // the face's frames show all of her wilting
}

Frames Orchid::faceFrames(std::string_view aniName)
{
    const Frames drawn = frames(art(aniName));
    // Stretches the drawings by repeating them: 12 steps out of drawings 0 to 3, with the last
    // shown for one step only. The lists need at least 4 drawings for idle and 6 for dead.
    if (aniName == "idle")
        return inOrder(drawn, {0, 0, 1, 1, 0, 0, 2, 2, 0, 0, 0, 3});
    if (aniName == "dead")
        return inOrder(drawn, {0, 0, 1, 2, 1, 2, 3, 4, 5});
    return drawn;
}
