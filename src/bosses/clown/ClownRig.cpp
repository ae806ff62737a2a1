/*
 * Builds the clowns out of sprites. ClownRig puts together the figure alone, which the entrance
 * uses as well; addClown() adds the free hands, the hurt face, the body states and the sounds that
 * a fighting clown needs. addClownGroup() makes two such clowns and the effects they share. The
 * components hold pointers into the object tree, so they stay valid when the local rig is gone.
 */
#include "bosses/clown/ClownRig.h"

#include "bosses/Figures.h"
#include "bosses/clown/Clown.h"
#include "bosses/clown/ClownBall.h"
#include "bosses/clown/ClownGroup.h"
#include "bosses/clown/ClownRoll.h"
#include "effects/TvEffectTest.h"

namespace {

// Back to front, from the drum
enum Depth { SPRING = 1, RUFF, HAIR, FACE, HAT, HAND };

constexpr float SPRING_LENGTH = 28;
constexpr Vec2 FACE_AT{0, 12};
constexpr Vec2 HAT_ON_FACE{0, 25};
constexpr int QUICK_FRAME_RATE = 12;

constexpr BossArt art{"clown"};

/// `part` is "face" or "hat"; their lists match frame for frame.
ClownHeadAnimation& addHeadPart(Object& parent, const std::string& part, Vec2 at, int order)
{
    SpriteAnimation& ani = addAnimation(parent, art(part + "-idle"), at, order);
    auto& added = ani.object().add<ClownHeadAnimation>();
    added.tf = &ani.object();
    added.ani = &ani;
    // Picture 0 returns between the others, and each is listed twice to stay twice as long. The
    // idle list must hold at least four pictures.
    added.Idle = inOrder(ani._spriteList, {0, 0, 1, 1, 0, 0, 2, 2, 0, 0, 3, 3});
    added.Laugh = frames(art(part + "-laugh"));
    added.IdleToBall = frames(art(part + "-to-ball"));
    added.Ball = frames(art(part + "-ball"));
    added.Circle = frames(art(part + "-circle"));
    added.Hurt = frames(art(part + "-hurt"));
    added.ThinkHold = sprite(art(part + "-think-hold"));
    added.ThinkOut = sprite(art(part + "-think-out"));
    return added;
}

Object& addRestingHand(Object& body, float outward, int order)
{
    // outward is -1 for the left hand and 1 for the right. It mirrors place, picture and angle
    // alike: the left hand sits at x = -52, turned by -25.
    Object& hand = addSprite(body, art("hand-idle-2"), {52 * outward, -24}, order).object();
    hand.scale.x = outward;
    hand.rotation = 25 * outward;
    return hand;
}

ClownAnimation& addFreeHand(Object& parent, float outward)
{
    // The free hand hangs from the clown itself, not from the body, so the bobbing of the body's
    // parts doesn't disturb its flight.
    SpriteAnimation& ani = addAnimation(parent, art("hand-idle"), {0, 0}, ClownOrder::FREE_HAND);
    ani.frameRate = QUICK_FRAME_RATE;
    auto& hand = ani.object().add<ClownAnimation>();
    hand.tf = &ani.object();
    hand.tf->scale.x = -outward; // it faces the board
    hand.tf->hide();
    hand.ani = &ani;
    hand.Idle = ani._spriteList;
    hand.Poker = frames(art("hand-deal"));
    hand.PokerHold = frames(art("hand-hold"));
    hand.PokerMove = frames(art("hand-move"));
    hand.Hurt = frames(art("hand-hurt"));
    hand.ThinkHold = sprite(art("hand-think-hold"));
    hand.ThinkOut = sprite(art("hand-think-out"));
    return hand;
}

void addHurtFace(Clown& clown, const ClownRig& rig)
{
    // A second face in the same place and at the same depth as the usual one. Its hat is its
    // child, so hiding the face hides both, and as part of the head it follows the swings of the
    // Hurt state.
    clown.hurtAni = &addAnimation(rig.head, art("face-struck"), FACE_AT, rig.order + FACE);
    clown.hurtAni->frameRate = QUICK_FRAME_RATE;
    clown.hurtHead = &clown.hurtAni->object();
    addSprite(*clown.hurtHead, art("hat-hurt"), HAT_ON_FACE, rig.order + HAT);
    clown.hurtHead->hide();
}

TvEffectTest& addGlitch(Object& body)
{
    auto& glitch = body.add<TvEffectTest>();
    // The list is taken once, here, so sprites that join the body later stay out of the glitch.
    glitch.render = body.getAll<SpriteRenderer>();
    glitch.duration = 0.3f;
    glitch.range = 0.2f;
    glitch.onComplete = [&glitch] {
        for (SpriteRenderer* each : glitch.render)
            each->material = nullptr; // back into one batch
    };
    return glitch;
}

Clown& addClown(Object& parent, bool isTwin)
{
    auto& clown = parent.addChild(isTwin ? "Fuddle" : "Fizzwick").add<Clown>();
    clown.tf = &clown.object();
    const ClownRig rig(*clown.tf, isTwin);
    clown.headAnimation = &rig.face;
    clown.hatAnimation = &rig.hat;
    clown.aniLeft = &rig.leftHand;
    clown.aniRight = &rig.rightHand;
    // Must come before addGlitch(), which otherwise would miss the hurt face. addBodyStates()
    // follows it, so the mind wave of the Think state is not in the list.
    addHurtFace(clown, rig);
    clown.effects = &addGlitch(rig.body);

    ClownAniController& relay = addBodyStates(rig);
    // Both clowns have a Hurt state that ends with an event, but only the main one may report it,
    // or one hit would be answered twice.
    relay.hurtEndCall = !isTwin;
    clown.headAni = relay.ani;
    // The relay drives just these two hands; face and hat are played through the clown's own
    // pointers.
    clown.left = relay.left = &addFreeHand(*clown.tf, -1);
    clown.right = relay.right = &addFreeHand(*clown.tf, 1);

    clown.rollPrefab = ClownRoll::build;
    clown.ballPrefab = ClownBall::build;
    clown.pokerAudio = clip("audio/clown/card");
    clown.bounceAudio = clip("audio/clown/bounce");
    clown.circleAudio = clip("audio/clown/roll");
    return clown;
}

} // namespace

// Members are initialised in the order of their declaration, and the later ones build on the
// earlier: the parts need order and body, the face needs the head, and the hat needs the face as
// its parent. Keep that order when adding a part.
ClownRig::ClownRig(Object& parent, bool isTwin)
    : order(isTwin ? ClownOrder::TWIN : ClownOrder::MAIN), body(parent.addChild("body")),
      drum(addSprite(body, art(isTwin ? "twin-drum" : "drum"), {0, -48}, order).object()),
      spring(addSprite(body, art("spring"), {0, -50}, order + SPRING).object()), head(body.addChild("head")),
      face(addHeadPart(head, "face", FACE_AT, order + FACE)),
      hat(addHeadPart(*face.tf, "hat", HAT_ON_FACE, order + HAT)), leftHand(addRestingHand(body, -1, order + HAND)),
      rightHand(addRestingHand(body, 1, order + HAND))
{
    addSprite(head, art(isTwin ? "twin-ruff" : "ruff"), {0, -14}, order + RUFF);
    addSprite(head, art(isTwin ? "twin-hair" : "hair"), FACE_AT, order + HAIR);
}

// Moves the head and stretches the spring to match, with the same times and easing, so that the
// two stay joined. A lift of 4 gives a scale of 1 + 4/28 = 1.14, and one of 30 gives 2.07. At -44
// the sum would be negative and turn the spring upside down, so it stops at 0.
AnimationState& ClownRig::moveHead(AnimationState& state, const Keys<Vec2>& lifts) const
{
    Keys<Vec2> stretches;
    for (const auto& [time, lift, ease] : lifts)
        stretches.push_back({time, {1, std::max(1 + lift.y / SPRING_LENGTH, 0.0f)}, ease});
    return state.position(head, lifts).scale(spring, std::move(stretches));
}

// The count is also the limit on particles, so there is room for one whole burst. Callers may
// change the returned settings before they use them.
ParticleSettings confetti(int count)
{
    return {.sprites = frames(art("confetti")),
            .burst = count,
            .lifetime = {0.35f, 0.6f},
            .speed = {70, 150},
            .gravity = {0, -260},
            .size = {8, 12},
            .rotation = {0, 360},
            .spin = {-400, 400},
            .maxParticles = count};
}

Object& addClownGroup(Object& parent)
{
    Object& troupe = parent.addChild("Clown troupe");
    auto& group = troupe.add<ClownGroup>();
    group.main = &addClown(troupe, false);
    // The twin is built at the start as well; ClownGroup::init() hides it until the hat trick.
    group.shadow = &addClown(troupe, true);
    // The puff and the finale belong to the troupe and not to a clown, so they can be seen while a
    // clown is hidden.
    group.poof = &addAnimation(troupe, art("poof"), {0, 0}, 0, SortingLayer::Effect);
    group.poof->frameRate = QUICK_FRAME_RATE;
    group.poof->object().hide();

    ParticleSettings finale = confetti(40);
    finale.speed = {120, 280};
    finale.area = {60, 60};
    group.finale = &addParticles(troupe, std::move(finale));
    return troupe;
}
