/*
 * Builds the witch as a tree of sprites and gives its Animator the keyed states that move them.
 * addWitch() makes the pieces first, since the states are bound to those very objects, and passes
 * them on in one WitchParts. Timed events in the states call WitchAni, which is looked up on the
 * figure when an event fires; addWitch() does not add it, so the caller has to.
 */
#include "bosses/halloween/HalloweenRig.h"
#include "engine/render/ParticleSystem.h"

namespace halloween {
namespace {

constexpr Vec2 SHOULDER{15, 18};
constexpr Vec2 HAT{0, 32};
constexpr float ARM_REST = -50;
constexpr float SPOON_REST = -30;
constexpr float RAISED = 30; // any higher, and her hair hides the arm

// Borrowed pointers for the time of building; the pieces belong to the figure's tree. `all`
// carries broom and rider, and the rider carries both arms and the head, so the rider can spin off
// without the broom.
struct WitchParts {
    Object* all;
    Object* broom;
    Object* rider;
    Object* arm;
    Object* spoon;
    Object* sparks;
    Object* head;
    SpriteRenderer* face;
    Object* hat;
};

Keys<const Sprite*> look(std::string_view id)
{
    return {{0, sprite(art(id))}};
}

void addMoods(Animator& ani, const WitchParts& witch)
{
    // The face must still wear its idle picture here, because the blink returns to it: shut from
    // 1.3 to 1.42, then open.
    const Sprite* open = witch.face->sprite;
    ani.state("idle", 1.8f)
        .sprite(*witch.face, {{0, open}, {1.3f, sprite(art("witch-head-blink"))}, {1.42f, open}})
        .position(*witch.all, swing<Vec2>({0, 0}, {0, 4}, 1.8f, 1.8f))
        .rotation(*witch.all, {{0, 0}, {0.6f, 3}, {1.4f, -2}, {1.8f, 0}})
        .loop();
    ani.state("laugh", 1.1f)
        .sprite(*witch.face, cycle("witch-head-laugh", 10, 1.1f))
        .position(*witch.hat, swing(HAT, HAT + Vec2{0, 4}, 0.2f, 1))
        .rotation(*witch.head, {{0, 0}, {0.2f, 7}, {0.9f, 7}, {1.1f, 0}})
        .rotation(*witch.arm, swing(ARM_REST, ARM_REST + 25, 0.25f, 1))
        .rotation(*witch.spoon, swing(SPOON_REST, SPOON_REST + 35, 0.25f, 1))
        .then("idle");
    ani.state("fly", 0.25f)
        .rotation(*witch.all, {{0, 0}, {0.25f, -12}})
        .rotation(*witch.hat, {{0, 0}, {0.25f, 15}})
        .active(*witch.sparks, {{0, true}});
}

void addSpells(Animator& ani, const WitchParts& witch)
{
    // The arms are up at 0.2, stay so until 0.85 and are back at rest at 1.1; onCallBat() fires as
    // they reach the top.
    ani.state("callbat", 1.1f)
        .sprite(*witch.face, look("witch-head-cast"))
        .rotation(*witch.arm, {{0, ARM_REST}, {0.2f, RAISED, Ease::OutBack}, {0.85f, RAISED}, {1.1f, ARM_REST}})
        .rotation(*witch.spoon, {{0, SPOON_REST}, {0.2f, RAISED, Ease::OutBack}, {0.85f, RAISED}, {1.1f, SPOON_REST}})
        .event(0.2f, [&ani] { ani.object().get<WitchAni>()->onCallBat(); })
        .event(0.8f, [&ani] { ani.object().get<WitchAni>()->onWitchShowComplete(); })
        .then("idle");
    ani.state("callspider", 0.5f)
        .sprite(*witch.face, look("witch-head-cast"))
        .rotation(*witch.spoon, swing(-20.0f, RAISED, 0.5f, 0.5f))
        .active(*witch.sparks, {{0, true}})
        .loop();
}

void addDeath(Animator& ani, const WitchParts& witch, ParticleSystem& puffs)
{
    // The parts leave in turn: the hat by 0.35, the broom by 0.7, and the rider spins twice and
    // shrinks to nothing from 0.5 to 1.3. The puffs start at 1.2, over the last of her, and
    // onDead() waits for the full 1.9.
    ani.state("dead", 1.9f)
        .sprite(*witch.face, look("witch-head-dead"))
        .position(*witch.hat, {{0, HAT}, {0.35f, HAT + Vec2{6, 34}, Ease::OutQuad}})
        .rotation(*witch.hat, {{0, 0}, {0.35f, -30}})
        .position(*witch.broom, {{0, {0, 0}}, {0.7f, {330, 90}, Ease::InBack}})
        .rotation(*witch.arm, swing(ARM_REST, RAISED, 0.2f, 1.4f))
        .rotation(*witch.spoon, swing(RAISED, SPOON_REST, 0.2f, 1.4f))
        .rotation(*witch.rider, {{0.5f, 0}, {1.3f, 720, Ease::InQuad}})
        .scale(*witch.rider, {{0.5f, {1, 1}}, {1.3f, {0, 0}, Ease::InQuad}})
        .event(1.2f,
               [&puffs] {
                   puffs.play();
                   playSound("poof");
               })
        .event(1.9f, [&ani] { ani.object().get<WitchAni>()->onDead(); });
}

Object& addPiece(Object& parent, std::string_view id, Vec2 at, int order)
{
    // Orders count from FIGURE_ORDER: broom 0, body 1, arms 2, face 3, hat 4, so the hat is drawn
    // in front.
    return addSprite(parent, art(id), at, FIGURE_ORDER + order).object();
}

} // namespace

Figure addWitch(Object& parent)
{
    Object& figure = parent.addChild("witch", WITCH_SEAT);
    WitchParts witch{};
    witch.all = &figure.addChild("all");
    witch.broom = &addPiece(*witch.all, "witch-broom", {0, 0}, 0);
    witch.rider = &addPiece(*witch.all, "witch-body", {0, 0}, 1);

    // A parent flipped in x lets both arms share one offset and one sense of rotation: SHOULDER's
    // x of 15 lands at -15, and -50 degrees look like 50.
    Object& mirrored = witch.rider->addChild("side");
    mirrored.scale.x = -1;
    witch.arm = &addPiece(mirrored, "witch-arm", SHOULDER, 2);
    witch.arm->rotation = ARM_REST;
    witch.spoon = &addPiece(*witch.rider, "witch-arm-spoon", SHOULDER, 2);
    witch.spoon->rotation = SPOON_REST;
    witch.sparks = &addSparkles(*witch.spoon, {48, 0}, 0, 18).object();
    witch.sparks->hide();

    witch.head = &witch.rider->addChild("head", {0, 22});
    witch.face = &addSprite(*witch.head, art("witch-head-idle"), {0, 0}, FIGURE_ORDER + 3);
    witch.hat = &addPiece(*witch.head, "witch-hat", HAT, 4);

    auto& ani = figure.add<Animator>();
    addMoods(ani, witch);
    addSpells(ani, witch);
    addDeath(ani, witch, addPuffs(figure, {0, 0}, BREW, 1));
    // The hurt head lies in the same place and order as the normal one, so wince(false) has to
    // settle which of them shows at first.
    const Figure made{&ani, witch.head, witch.face,
                      &addSprite(*witch.head, art("witch-head-hurt"), {0, 0}, FIGURE_ORDER + 3)};
    made.wince(false);
    return made;
}

} // namespace halloween
