// A dead cabinet crashes down, a token finds its slot, and Captain Coin-Op boots up and has a good laugh.

#include "bosses/Drama.h"
#include "bosses/Figures.h"
#include "bosses/console/Console.h"
#include "engine/motion/Animator.h"
#include "engine/render/ParticleSystem.h"

namespace {

// The storyboard, in seconds
constexpr float LANDS = 0.45f;
constexpr float TOSS = 0.8f;
constexpr float ARRIVES = 1.38f;
// The token has 1.5 - 1.38 = 0.12 s to shrink into the slot.
constexpr float INSERTED = 1.5f;
constexpr float WAKES = 2.7f;
constexpr float LAUGHS = 3.3f;
// The laugh lasts 1 s, as four hops of 0.25 s and eight faces of 0.125 s. It ends at 4.3 s, just
// when bootUp() goes back to the idle pictures, 0.2 s before the end.
constexpr float LENGTH = 4.5f;

constexpr BossArt art{"console"};

void crashDown(AnimationState& script, Drama& drama, Object& cabinet)
{
    constexpr float HOP = 0.25f;
    // The key at LAUGHS repeats the resting place to hold the cabinet there. Without it, the first
    // hop would start to rise right after the landing.
    Keys<Vec2> path{{0, {0, 330}}, {LANDS, {0, 0}, Ease::InQuad}, {LAUGHS, {0, 0}}};
    for (int i = 0; i < 4; ++i) {
        // Each hop is 10 up in its first half and back down in its second: the first peaks at
        // 3.425 s and lands at 3.55 s.
        const float start = LAUGHS + float(i) * HOP;
        path.push_back({start + HOP / 2, {0, 10}, Ease::OutQuad});
        path.push_back({start + HOP, {0, 0}, Ease::InQuad});
    }
    // It is narrow and tall just before the impact, and wide and flat just after it. The two keys
    // of {1, 1} hold its normal size until it pops at WAKES.
    script.position(cabinet, std::move(path))
        .scale(cabinet, {{LANDS - 0.02f, {0.92f, 1.1f}},
                         {LANDS + 0.06f, {1.2f, 0.8f}},
                         {LANDS + 0.35f, {1, 1}, Ease::OutBack},
                         {WAKES, {1, 1}},
                         {WAKES + 0.08f, {1.15f, 1.15f}},
                         {WAKES + 0.3f, {1, 1}}})
        .event(LANDS, [&drama] { drama.shake(); });
}

void tossToken(AnimationState& script, Object& stage)
{
    constexpr Vec2 FROM{-190, -60}, SLOT{0, -27};
    Object& token = addSprite(stage, art("token"), FROM, ConsoleOrder::CARD).object();
    // x runs evenly while y slows towards its peak and then speeds up, which together make an arc.
    // The width swings between 1 and -1, so the token seems to spin, and then goes to 0 in the
    // slot. The bare times 1, 1.12 and 1.2 lie between TOSS and ARRIVES, and must be moved along
    // with them.
    script.active(token, {{0, false}, {TOSS, true}, {INSERTED, false}})
        .value(token.position.x, {{TOSS, FROM.x}, {ARRIVES, SLOT.x, Ease::Linear}})
        .value(token.position.y, {{TOSS, FROM.y}, {1.12f, 50, Ease::OutQuad}, {ARRIVES, SLOT.y, Ease::InQuad}})
        .value(token.scale.x, {{TOSS, 1}, {1, -1}, {1.2f, 1}, {ARRIVES, -1}, {INSERTED, 0}});
}

void bootUp(AnimationState& script, SpriteRenderer& body)
{
    // As a child of the body, the face falls, squashes and hops with it.
    SpriteRenderer& face = addSprite(body.object(), art("face-boot"), CONSOLE_FACE, ConsoleOrder::PICTURE);
    ParticleSystem& pixels = addPixelBurst(body.object(), 36, {rgb(0x5fe0d8), rgb(0xffd23f), rgb(0xff9de0)}, {90, 80});
    // The first key has no sprite, so the screen has no face until the token is in.
    Keys<const Sprite*> faces{{0, nullptr},
                              {INSERTED, sprite(art("face-boot-0"))},
                              {INSERTED + 0.4f, sprite(art("face-boot-1"))},
                              {INSERTED + 0.8f, sprite(art("face-boot-2"))},
                              {WAKES, sprite(art("face-idle-1"))},
                              {WAKES + 0.3f, sprite(art("face-idle-2"))}};
    for (int i = 0; i < 8; ++i)
        faces.push_back({LAUGHS + float(i) * 0.125f, sprite(art(i % 2 == 0 ? "face-eat" : "face-idle-3"))});
    faces.push_back({LENGTH - 0.2f, sprite(art("face-idle-0"))});

    script.sprite(face, std::move(faces))
        .sprite(body, {{0, sprite(art("off"))},
                       {WAKES, sprite(art("idle-0"))},
                       {LAUGHS, sprite(art("cheer"))},
                       {LENGTH - 0.2f, sprite(art("idle-0"))}})
        .event(WAKES, [&pixels] { pixels.play(); });
}

} // namespace

Object& addConsoleEntrance(Object& parent)
{
    auto& drama = parent.addChild("ConsoleEntrance").add<Drama>();
    Object& place = drama.addBossPlace();
    place.scale = {1, 1}; // it keeps its size on any board
    // The offset sits on the stage, so crashDown() can place the cabinet around {0, 0}, and the
    // token shares those coordinates.
    Object& stage = place.addChild("stage", CONSOLE_FIGURE);
    SpriteRenderer& body = addSprite(stage, art("off"), {0, 0}, ConsoleOrder::BODY);

    AnimationState& script = drama.script(LENGTH);
    crashDown(script, drama, body.object());
    tossToken(script, stage);
    bootUp(script, body);

    // The cues use the storyboard's constants, so sound and picture stay together when one is
    // changed.
    drama.cue(script, LANDS, "console/miss");
    drama.cue(script, ARRIVES, "console/token");
    drama.cue(script, INSERTED, "console/boot");
    drama.cue(script, LAUGHS, "console/laugh");
    return drama.raiseCurtain();
}
