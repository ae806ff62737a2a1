// A boombox drops on to the stage, switched off. It finds its station, catches its cap, and turns up the bass.

#include "board/MapGenerator.h"
#include "bosses/Drama.h"
#include "bosses/radio/Radio.h"
#include "engine/motion/Animator.h"
#include "services/AudioController.h"

namespace {

constexpr float LANDS = 0.9f;
constexpr float TUNES = 1.4f;
constexpr float WAKES = 2.3f;
constexpr float DANCES = 2.8f;
constexpr float BEAT = 0.45f;
constexpr int BEATS = 3;
// Three beats of 0.45 from 2.8 end at 4.15, which leaves 0.45 seconds of the script for the beams
// to fade out.
constexpr float RESTS = DANCES + BEATS * BEAT;
constexpr float LENGTH = 4.6f;
constexpr Vec2 ABOVE_SCREEN{0, 340};

SpriteRenderer& addProp(Object& parent, std::string_view name, Vec2 at, int order)
{
    return addSprite(parent, fmt::format("bosses/radio/{}", name), at, RadioOrder::BODY + order);
}

const Sprite* pose(std::string_view name)
{
    return sprite(fmt::format("bosses/radio/{}", name));
}

void sound(AnimationState& script, float time, const char* name)
{
    script.event(time, [name] { audio().play(name); });
}

void lightStage(AnimationState& script, Object& stage)
{
    // The side, -1 or 1, mirrors position and angles, so one set of numbers serves both beams.
    for (const float side : {-1.0f, 1.0f}) {
        SpriteRenderer& beam = addProp(stage, "beam", {side * 120, 200}, -2);
        beam.color = side < 0 ? rgb(0x5fe0d8) : rgb(0xff8fd0);
        beam.object().scale = {2, 1.4f};
        // Each beam swings out to 55 degrees, then comes back to 33 at the very moment the body
        // lands.
        script.alpha(beam, {{0, 0}, {0.2f, 1}, {RESTS, 1}, {LENGTH, 0}})
            .rotation(beam.object(), {{0, side * 10}, {0.5f, side * -55}, {LANDS, side * -33}});
    }
    sound(script, 0, "radio/spotlight");
}

void dropIn(AnimationState& script, Object& stage, Object& body)
{
    // The fall fills the 0.45 seconds before LANDS and speeds up on the way. The scale keys
    // overlap it: a slight stretch just before the impact, a squash 0.06 seconds after it, and a
    // springy return to normal size by TUNES.
    script.position(body, {{LANDS - 0.45f, ABOVE_SCREEN}, {LANDS, {0, 0}, Ease::InQuad}})
        .scale(body,
               {{LANDS - 0.02f, {0.9f, 1.1f}}, {LANDS + 0.06f, {1.25f, 0.75f}}, {TUNES, {1, 1}, Ease::OutElastic}})
        .event(LANDS, [] { game().shakeCamera(0.25f, 10, 50, 90); });
    sound(script, LANDS, "radio/bass");

    // One record rolls out to each side. It sits one order behind the body and stays inactive
    // until the landing, so that it seems to come from under the box. It spins against its
    // direction of travel: the right one moves to x 260 while turning -600 degrees.
    for (const float side : {-1.0f, 1.0f}) {
        Object& record = addProp(stage, "record", {0, 0}, -1).object();
        script.active(record, {{0, false}, {LANDS, true}, {DANCES, false}})
            .position(record, {{LANDS, {side * 30, -4}}, {DANCES, {side * 260, -4}, Ease::Linear}})
            .rotation(record, {{LANDS, 0}, {DANCES, side * -600, Ease::Linear}});
    }
}

void wakeUp(AnimationState& script, Object& stage, Object& body)
{
    Keys<float> jiggle{{TUNES, 0}};
    // Each key is timed from the one before it, so the seven swings last 0.63 seconds, from 1.4 to
    // 2.03. The closing angle of 0 leaves the body upright before WAKES.
    for (const float angle : {5.0f, -5.0f, 7.0f, -7.0f, 9.0f, -9.0f, 0.0f})
        jiggle.push_back({jiggle.back().time + 0.09f, angle});
    script.rotation(body, std::move(jiggle));
    sound(script, TUNES, "radio/tune");

    Object& cap = addProp(stage, "cap-loose", {0, 0}, 1).object();
    // The loose cap makes two full turns on its way down and is switched off at WAKES, the same
    // instant at which dance() changes the figure's pose. The two times must stay equal, or the
    // cap would vanish early or show twice.
    script.position(cap, {{TUNES, ABOVE_SCREEN}, {WAKES, {0, 37}, Ease::Linear}})
        .rotation(cap, {{TUNES, 720}, {WAKES, 0, Ease::OutQuad}})
        .active(cap, {{0, true}, {WAKES, false}});
    sound(script, WAKES, "radio/horn");
}

void dance(AnimationState& script, Object& stage, SpriteRenderer& figure)
{
    Keys<const Sprite*> poses{{0, pose("off")}, {WAKES, pose("choose-2")}};
    for (int beat = 0; beat < BEATS; ++beat) {
        const float start = DANCES + float(beat) * BEAT, end = start + BEAT;
        float time = start;
        // The exchange hands over the current time and then moves it on by a quarter of a beat.
        // The first beat's poses thus start at 2.8, 2.9125, 3.025 and 3.1375.
        for (const char* name : {"attack1-0", "attack1-1", "attack1-2", "attack1-1"})
            poses.push_back({std::exchange(time, time + BEAT / 4), pose(name)});

        // Every beat has a ring of its own, which is transparent at the beat's start, flares up
        // within 0.05 seconds and fades as it widens.
        SpriteRenderer& ring = addProp(stage, "sound-ring", {0, 28}, -1);
        script.scale(ring.object(), {{start, Vec2{2}}, {end, Vec2{5}, Ease::OutQuad}})
            .alpha(ring, {{start, 0}, {start + 0.05f, 1}, {end, 0}})
            .event(start, [] { game().shakeCamera(0.1f, 3, 50, 90); });
        sound(script, start, "radio/bass");
    }
    poses.push_back({RESTS, pose("idle-0")});
    script.sprite(figure, std::move(poses));
}

} // namespace

Object& radioEntrance(Object& parent)
{
    Drama& drama = parent.addChild("Radio entrance").add<Drama>();
    // The stage takes the board's scale and the world position of STAND, so offsets within it are
    // in board units from the place where the boss will stand.
    Object& stage = drama.object().addChild("stage", board().object().toWorld(Radio::STAND));
    stage.scale = board().object().scale;
    SpriteRenderer& figure = addProp(stage, "off", {0, 0}, 0);
    // The figure has to start out of sight, because its fall begins only 0.45 seconds into the
    // script.
    figure.object().position = ABOVE_SCREEN;

    AnimationState& script = drama.script(LENGTH);
    lightStage(script, stage);
    dropIn(script, stage, figure.object());
    wakeUp(script, stage, figure.object());
    dance(script, stage, figure);
    return drama.object();
}
