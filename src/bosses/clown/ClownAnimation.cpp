/*
 * Fills the maps in which play() looks up its frame lists, once only, so the lists must be set
 * before that, and starts hand and body animations under one type.
 */
#include "bosses/clown/ClownAnimation.h"

#include "engine/motion/Animator.h"

void ClownAnimation::initAni()
{
    using Type = ClownAniType;
    if (anis.empty())
        anis = {{Type::Idle, Idle}, {Type::Poker, Poker}, {Type::Hurt, Hurt}};
}

void ClownHeadAnimation::initAni()
{
    using Type = ClownHeadAniType;
    if (anis.empty())
        anis = {{Type::Idle, Idle}, {Type::Laugh, Laugh},   {Type::IdleToBall, IdleToBall},
                {Type::Ball, Ball}, {Type::Circle, Circle}, {Type::Hurt, Hurt}};
}

void ClownAniController::play(ClownAniType type, int loop)
{
    // Indexed by the enum's value, so both orders must match.
    constexpr std::string_view STATES[] = {"Idle", "Poker", "Hurt"};
    // head can be null, as addClown() sets only the two hands.
    for (ClownAnimation* part : {head, left, right})
        if (part)
            part->play(type, loop);
    ani->play(STATES[int(type)]);
}

void ClownAniController::onHurtEnd()
{
    if (hurtEndCall)
        fire(onHurtEndHander);
}

std::string_view stateName(ClownHeadAniType type)
{
    constexpr std::string_view STATES[] = {"Idle", "Laugh", "IdleToBall", "Ball", "Circle", "Hurt"};
    return STATES[int(type)];
}
