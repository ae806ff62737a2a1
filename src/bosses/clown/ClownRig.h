#pragma once

#include "bosses/clown/ClownAnimation.h"
#include "engine/motion/Animator.h"
#include "engine/render/ParticleSystem.h"

namespace ClownOrder {
inline constexpr int TWIN = -200;
inline constexpr int MAIN = -100;
inline constexpr int STANDING = 925; ///< A row order: just behind a hero on the same cell.
inline constexpr int SIGHT = 1050;   ///< Over a hero on any row, under what flies.
inline constexpr int THROWN = 1100;
inline constexpr int CARD = 1110;
inline constexpr int FREE_HAND = 1120;
} // namespace ClownOrder

/// The pieces of one clown, at rest: a head on a spring in a toy drum, and two loose gloves.
struct ClownRig {
    ClownRig(Object& parent, bool isTwin);

    /// Moves the head from its place, and stretches the spring to follow it.
    AnimationState& moveHead(AnimationState& state, const Keys<Vec2>& lifts) const;

    int order; ///< Of the drum; the other pieces follow.
    Object& body;
    Object& drum;
    Object& spring;
    Object& head;
    ClownHeadAnimation& face;
    ClownHeadAnimation& hat;
    Object& leftHand;
    Object& rightHand;
};

/// Gives the rig its animator, and the relay of that animator's events.
ClownAniController& addBodyStates(const ClownRig& rig);
ParticleSettings confetti(int count);
