/*
 * Stages the entrances of the two bodies as timed scripts. Each entrance creates a set and one
 * script and passes both to helpers, which add sprites to the set and their own tracks and events
 * to the script. Times count from the script's start, and the helpers' tracks overlap, so moving a
 * key in one means checking the others. The ghost's set stands at the boss's place and the witch's
 * is a child of the boss, so both use offsets from the boss.
 */
#include "bosses/halloween/HalloweenDrama.h"

#include "board/MapGenerator.h"
#include "board/backgrounds/HalloweenBg.h"
#include "bosses/halloween/Halloween.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"

void HalloweenDrama::onDramaStart()
{
    if (const Object* background = board().bgObj)
        if (auto* graveyard = background->get<HalloweenBg>())
            graveyard->onGoustshow();
}

namespace halloween {
namespace {

/// The board's top edge, from the boss.
constexpr Vec2 GROUND{8, -64};
constexpr int PROP_ORDER = FIGURE_ORDER + 10;

Action sound(std::string_view id)
{
    // Holds the view and not a copy of the text, so `id` must outlive the script, as a literal
    // does.
    return [id] { playSound(id); };
}

void thud()
{
    tween::shake(Camera::main()->object(), 0.25f, 8, 50, 90, true);
}

// The mound opens at 0 s, before the tomb starts to grow at 0.2, and closes last, at 4.3. Its
// higher order lets it cover the foot of the tomb and of the body that rises at 1.9.
void raiseTomb(AnimationState& script, Object& set)
{
    Object& tomb = addSprite(set, art("tomb"), GROUND, PROP_ORDER).object();
    Object& mound = addSprite(set, art("mound"), GROUND, PROP_ORDER + 1).object();
    script.scale(mound, {{0, {0, 0}}, {0.3f, {1, 1}, Ease::OutBack}, {3.9f, {1, 1}}, {4.3f, {0, 0}, Ease::InBack}})
        .scale(tomb,
               {{0.2f, {0.8f, 0}}, {1.1f, {1, 1}, Ease::OutBack}, {2.3f, {1, 1}}, {2.8f, {0.8f, 0}, Ease::InBack}})
        .event(0.2f, [&tomb] {
            playSound("tomb");
            tween::shake(tomb, 1.6f, 2, 30, 20);
        });
}

void circleWisps(AnimationState& script, Object& set)
{
    Object& ring = set.addChild("wisps", GROUND + Vec2{0, 44});
    // The ring and its wisps turn by opposite angles, linearly and over the same second, so the
    // sum is 0 at each moment. Another ease or span on one side would tilt the wisps.
    const auto turn = [](float degrees) { return Keys<float>{{1, 0}, {2, degrees, Ease::Linear}}; };
    for (const float angle : {0.0f, 120.0f, 240.0f}) {
        Object& wisp = addSprite(ring, art("wisp"), {0, 0}, PROP_ORDER + 2).object();
        script.position(wisp, {{1, directionOf(angle) * 110.0f}, {2, {0, 0}, Ease::InQuad}})
            .scale(wisp, {{1, {0, 0}}, {1.2f, {1.2f, 1.2f}}})
            .rotation(wisp, turn(-400)); // stays upright
    }
    script.rotation(ring, turn(400)).active(ring, {{0, true}, {2, false}}).event(1, sound("ghost"));
}

// The body and a separate skull meet at the neck at 3 s. There the loose skull is hidden and the
// figure goes into `dazed` in the same instant, so these times must change together.
void raiseGhost(AnimationState& script, Object& set)
{
    Animator* ghost = addGhost(set).ani;
    Object& body = ghost->object();
    Object& skull = addSprite(set, art("ghost-head-laugh"), {0, 0}, PROP_ORDER + 2).object();
    script.position(body, {{1.9f, GROUND + Vec2{0, 40}}, {2.4f, GHOST_NECK + Vec2{0, 22}}, {3, GHOST_NECK}})
        .scale(body, {{1.9f, {0, 0}}, {2.4f, {1, 1}, Ease::OutBack}})
        .position(skull, {{2.5f, GHOST_NECK + Vec2{0, 270}}, {3, GHOST_NECK, Ease::InQuad}})
        .rotation(skull, {{2.5f, -200}, {3, 24, Ease::Linear}})
        .active(skull, {{0, false}, {2.5f, true}, {3, false}})
        .event(0, [ghost] { ghost->play("headAttack"); })
        .event(2.5f, sound("head"))
        .event(3,
               [ghost] {
                   ghost->play("dazed");
                   thud();
               })
        .event(3.6f, [ghost] {
            ghost->play("laugh");
            playSound("ghost-laugh");
        });
}

void boilCauldron(AnimationState& script, Object& set)
{
    SpriteRenderer& cauldron = addSprite(set, art("cauldron"), GROUND, PROP_ORDER);
    Object& pot = cauldron.object();
    // As a child of the pot, one order behind it, the hat shares the pot's squashes and vanishes
    // with it at 1.85 s.
    Object& hat = addSprite(pot, art("witch-hat"), {0, 0}, PROP_ORDER - 1).object();
    hat.scale = Vec2{0.7f};
    script.sprite(cauldron, cycle("cauldron", 8, 1.8f))
        .position(pot, {{0, GROUND + Vec2{0, 330}}, {0.35f, GROUND, Ease::InQuad}})
        .scale(pot, {{0.33f, {0.9f, 1.1f}},
                     {0.4f, {1.25f, 0.75f}},
                     {0.65f, {1, 1}, Ease::OutBack},
                     {1.5f, {1, 1}},
                     {1.8f, {1.3f, 0.8f}}})
        .position(hat, {{0.9f, {0, 20}}, {1.15f, {0, 58}, Ease::OutBack}, {1.55f, {0, 58}}, {1.75f, {0, 34}}})
        .rotation(hat, {{1.1f, 0}, {1.25f, 14}, {1.45f, -14}, {1.6f, 0}})
        .active(pot, {{0, true}, {1.85f, false}})
        .event(0.35f,
               [] {
                   playSound("pumpkin-land");
                   thud();
               })
        .event(0.6f, [&pot] {
            playSound("cauldron");
            tween::shake(pot, 1.2f, 2, 30, 20);
        });
}

} // namespace

Object& addGhostEntrance(Object& parent)
{
    auto& drama = parent.addChild("HalloweenDrama").add<HalloweenDrama>();
    Object& set = drama.addBossPlace(Halloween::PLACE);

    AnimationState& script = drama.script(4.8f).event(0, [&drama] { drama.onDramaStart(); });
    raiseTomb(script, set);
    circleWisps(script, set);
    raiseGhost(script, set);
    return drama.raiseCurtain();
}

Object& addWitchEntrance(Object& boss)
{
    Object& set = boss.addChild("witchShow");
    AnimationState& script = set.add<Drama>().script(3.5f);
    boilCauldron(script, set);

    Animator* witch = addWitch(set).ani;
    ParticleSystem& puffs = addPuffs(set, GROUND + Vec2{0, 36}, BREW, 1.3f);
    script
        .position(witch->object(), {{1.8f, GROUND + Vec2{0, 30}}, {2.1f, WITCH_SEAT + Vec2{0, 24}}, {2.4f, WITCH_SEAT}})
        .scale(witch->object(), {{1.8f, {0, 0}}, {2.3f, {1, 1}, Ease::OutBack}})
        .rotation(witch->object(), {{1.8f, -360}, {2.4f, 0, Ease::OutQuad}})
        .event(1.8f,
               [&puffs] {
                   // The burst covers the exchange: the witch starts to grow at 1.8 s, and the pot
                   // goes at 1.85.
                   puffs.play();
                   playSound("poof");
               })
        .event(2.4f, [witch] {
            witch->play("laugh");
            playSound("witch-laugh");
        });
    // Her first scale key comes only at 1.8 s, so this keeps her out of sight from the start.
    witch->object().scale = {0, 0};
    return set;
}

} // namespace halloween
