// A present drops on to the board's edge and rattles. Out springs a snowman, piece by piece, and reports for duty.

#include "bosses/snowman/SnowManDrama.h"

#include "bosses/snowman/Missiles.h"
#include "bosses/snowman/SnowMan.h"
#include "engine/motion/Animator.h"

namespace {

constexpr const char* SHOW = "show";

// The storyboard, in seconds
constexpr float BOX_LANDS = 0.45f;
constexpr float RATTLE = 0.7f;
constexpr float OPEN = 1.45f;
constexpr float HEAD_LANDS = 1.95f;
constexpr float HELMET_LANDS = 2.4f;
constexpr float SALUTE = 2.9f;
constexpr float LAUGH = 3.8f;
constexpr float END = 4.5f;

constexpr Vec2 SKY{0, 360}; // out of sight
// Head and helmet both appear this long before they land: the head falls from 1.55 to 1.95, the
// helmet from 2.0 to 2.4.
constexpr float DROP_TIME = 0.4f;

// Box and lid are children of the present, so its fall, squash and rattle carry both, and their
// own tracks only have to part them at OPEN. The box vanishes by being flattened to a height of 0,
// the lid by fading as it spins away.
void unwrap(AnimationState& show, Object& stage)
{
    constexpr Vec2 LID{0, 44};
    Object& present = stage.addChild("present");
    // The figure's pieces stay less than 10 above ORDER, so the box covers him while he grows
    // behind it, and the lid covers the box.
    SpriteRenderer& box = addSprite(present, "bosses/snowman/present", {0, 0}, SnowManRig::ORDER + 10);
    SpriteRenderer& lid = addSprite(present, "bosses/snowman/present-lid", LID, SnowManRig::ORDER + 11);

    // The swings change sides and widen: 4, -5, 6, -7, 8, -9 and 10, at 0.78 to 1.26 seconds. The
    // last key brings the present upright at 1.35, before it opens.
    Keys<float> rattle{{RATTLE, 0}};
    for (int i = 1; i <= 7; ++i)
        rattle.push_back({RATTLE + 0.08f * float(i), float(i % 2 == 0 ? -3 - i : 3 + i)});
    rattle.push_back({OPEN - 0.1f, 0});

    ParticleSettings flurry = snowman::debris("bosses/snowman/flake", 18);
    flurry.lifetime = {0.6f, 1};
    flurry.speed = {120, 260};
    ParticleSystem& flakes = addParticles(stage, flurry, LID);

    show.position(present, {{0, SKY}, {BOX_LANDS, {0, 0}, Ease::InQuad}})
        .rotation(present, rattle)
        .scale(present, {{BOX_LANDS, {1, 1}},
                         {BOX_LANDS + 0.06f, {1.2f, 0.75f}},
                         {RATTLE, {1, 1}, Ease::OutBack},
                         {OPEN - 0.15f, {1, 1}},
                         {OPEN - 0.03f, {1.2f, 0.8f}},
                         {OPEN + 0.05f, {1, 1}}})
        .position(lid.object(), {{OPEN, LID}, {OPEN + 0.6f, {-130, 230}, Ease::OutQuad}})
        .rotation(lid.object(), {{OPEN, 0}, {OPEN + 0.6f, 320, Ease::Linear}})
        .alpha(lid, {{OPEN + 0.4f, 1}, {OPEN + 0.6f, 0}})
        .scale(box.object(), {{OPEN, {1, 1}}, {OPEN + 0.25f, {1.6f, 0}, Ease::InQuad}})
        .event(OPEN, [&flakes] { flakes.play(); });
}

// He grows from nothing as the box collapses. Head and helmet then fall to places that are local
// to their parents, NECK in the figure and CROWN on the head, so they follow the squash that each
// landing gives the figure. The helmet hits harder: it presses him to 0.8 of his height, the head
// only to 0.88.
void assemble(AnimationState& show, const SnowManRig& rig)
{
    constexpr Vec2 NECK = SnowManRig::NECK, CROWN = SnowManRig::CROWN;
    // One track serves both arms, which shoot out in the quarter of a second after the head lands.
    const Keys<Vec2> sprout{{HEAD_LANDS, {0, 0}}, {HEAD_LANDS + 0.25f, {1, 1}, Ease::OutBack}};
    show.scale(*rig.figure, {{OPEN, {0, 0}},
                             {OPEN + 0.3f, {1, 1}, Ease::OutBack},
                             {HEAD_LANDS, {1, 1}},
                             {HEAD_LANDS + 0.06f, {1.1f, 0.88f}},
                             {HEAD_LANDS + 0.25f, {1, 1}},
                             {HELMET_LANDS, {1, 1}},
                             {HELMET_LANDS + 0.06f, {1.18f, 0.8f}},
                             {SALUTE - 0.1f, {1, 1}, Ease::OutBack}})
        .active(*rig.head, {{0, false}, {HEAD_LANDS - DROP_TIME, true}})
        .position(*rig.head, {{HEAD_LANDS - DROP_TIME, SKY}, {HEAD_LANDS, NECK, Ease::InQuad}})
        .active(*rig.helmet, {{0, false}, {HELMET_LANDS - DROP_TIME, true}})
        .position(*rig.helmet, {{HELMET_LANDS - DROP_TIME, SKY}, {HELMET_LANDS, CROWN, Ease::InQuad}})
        .scale(*rig.leftArm, sprout)
        .scale(*rig.rightArm, sprout);
}

// The right arm is up in salute by 3.1 and holds until 3.65, while the left is pressed down. Both
// are back at REST when the laugh starts at 3.8, and the head stops shaking at END.
void reportForDuty(AnimationState& show, const SnowManRig& rig)
{
    constexpr float REST = SnowManRig::ARM_REST;
    constexpr auto look = SnowManRig::look;
    show.rotation(*rig.rightArm,
                  {{SALUTE, REST}, {SALUTE + 0.2f, 92, Ease::OutBack}, {LAUGH - 0.15f, 92}, {LAUGH, REST}})
        .rotation(*rig.leftArm, {{SALUTE, REST}, {SALUTE + 0.2f, -55}, {LAUGH - 0.15f, -55}, {LAUGH, REST}})
        .rotation(*rig.head, {{LAUGH, 0}, {LAUGH + 0.12f, 7}, {LAUGH + 0.3f, -7}, {LAUGH + 0.48f, 5}, {END, 0}})
        .sprite(*rig.face,
                {{0, look("blink")}, {HELMET_LANDS, look("hurt")}, {SALUTE, look("idle")}, {LAUGH, look("laugh")}});
    // The saluting hand comes in front of the head.
    SpriteRenderer& hand = *rig.rightArm->get<SpriteRenderer>();
    // `behind` is read now, while the show is being built and the hand still has its usual order.
    // Read inside the second event, it would only give back the raised one.
    show.event(SALUTE + 0.05f, [&hand] { hand.sortingOrder = SnowManRig::ORDER + 9; })
        .event(LAUGH - 0.05f, [&hand, behind = hand.sortingOrder] { hand.sortingOrder = behind; });
}

// Each event keeps an index into `audios`, which is the list's size before its clip is added.
// Taking the index after push_back would play the next cue's clip.
void addSounds(AnimationState& show, Drama& drama)
{
    constexpr std::pair<float, std::string_view> CUES[] = {
        {BOX_LANDS, "ball-land"}, {RATTLE, "present"}, {HEAD_LANDS, "egg-drop"},
        {HELMET_LANDS, "helmet"}, {SALUTE, "bugle"},   {LAUGH, "laugh"},
    };
    for (const auto& [time, name] : CUES) {
        show.event(time, [&drama, index = int(drama.audios.size())] { drama.playAudio(index); });
        drama.audios.push_back(clip(fmt::format("audio/snowman/{}", name)));
    }
}

} // namespace

// Needs `ani` to be set and a Drama on the animator's object, as snowManEntrance arranges; both
// are used here without a test.
void SnowManDrama::start()
{
    ani->play(SHOW);
    ani->object().get<Drama>()->callBack = [this] { endDrama(); };
}

Object& snowManEntrance(Object& parent)
{
    Object& root = parent.addChild("SnowManDrama");
    // POST and OFFSET are in the board's coordinates. Turning them into world coordinates and
    // copying the board's scale gives the figure the place and size it would have on the board.
    Object& stage = root.addChild("stage", board().object().toWorld(SnowMan::POST + SnowManRig::OFFSET));
    stage.scale = board().object().scale;
    Drama& drama = stage.add<Drama>();
    drama.ani = &stage.add<Animator>();
    root.add<SnowManDrama>().ani = drama.ani;

    // The pieces have to exist before the tracks that move them. The rig itself may go when this
    // function ends, since tracks and events are given the pieces and not the struct.
    const SnowManRig rig = SnowManRig::build(stage, {0, 0});
    AnimationState& show = drama.ani->state(SHOW, END);
    unwrap(show, stage);
    assemble(show, rig);
    reportForDuty(show, rig);
    addSounds(show, drama);
    show.event(HELMET_LANDS, [&drama] { drama.shake(); }).event(END, [&drama] { drama.endDrama(); });
    drama.ani->play(SHOW); // so that the finished figure is never drawn first
    return root;
}
