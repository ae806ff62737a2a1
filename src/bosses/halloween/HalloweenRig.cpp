/*
 * Builds the presenter's figure and holds small helpers for sounds, frame keys, fades and
 * particles. It also carries events from the figures' animations on to the boss or to the sound
 * player. The helpers keep no state of their own: what they make belongs to the parent or goes
 * back to the caller.
 */
#include "bosses/halloween/HalloweenRig.h"

#include "bosses/halloween/Halloween.h"
#include "engine/render/ParticleSystem.h"
#include "services/AudioController.h"

void DeadGod::onWave() const
{
    halloween->onWave();
}

void WitchAni::onCallBat() const
{
    halloween::playSound(callBatAudio);
}

namespace halloween {

void Figure::wince(bool hurts) const
{
    // One of the two renderers is on at a time. Nothing else is touched, so the animation keeps
    // control of poses and sprites.
    face->setEnabled(!hurts);
    hurtFace->setEnabled(hurts);
}

Animator& addPresenter(Object& parent, bool hasChineseName)
{
    Object& figure = parent.addChild("presenter");
    SpriteRenderer& owl = addSprite(figure, art("owl-fly"), {0, 0}, FIGURE_ORDER);
    addSprite(figure, art(hasChineseName ? "owl-name-cn" : "owl-name-en"), {0, -8}, FIGURE_ORDER);
    const Frames idle = frames(art("owl-idle"));

    // The states move the owl's object and not the figure, so the name plate stays still.
    auto& ani = figure.add<Animator>();
    ani.state("fly", 0.5f)
        .sprite(owl, cycle("owl-fly", 8, 0.5f))
        .position(owl.object(), swing<Vec2>({0, 0}, {0, 5}, 0.5f, 0.5f))
        .loop();
    ani.state("suprise", 0.3f)
        .sprite(owl, {{0, sprite(art("owl-surprise"))}})
        .position(owl.object(), {{0, {0, 0}}, {0.12f, {0, 14}, Ease::OutQuad}, {0.3f, {0, 0}, Ease::InQuad}});
    ani.state("talk", 2).sprite(owl, cycle("owl-talk", 7, 2)).rotation(owl.object(), swing(-3.0f, 3.0f, 2, 2)).loop();
    ani.state("sad", 0.5f).sprite(owl, cycle("owl-sad", 4, 0.5f)).loop();
    // The second frame shows only for the last 0.15 s of each loop, and the art must have both.
    ani.state("idle", 2).sprite(owl, {{0, idle[0]}, {1.85f, idle[1]}}).loop();
    return ani;
}

void playSound(std::string_view id)
{
    audio().play("halloween/" + std::string(id));
}

Keys<const Sprite*> cycle(std::string_view id, float rate, float length)
{
    const Frames list = frames(art(id));
    Keys<const Sprite*> keys;
    // A key at `length` itself would have no time to show, and the tolerance keeps rounding from
    // letting it in: rate 8 and length 0.5 give keys at 0, 0.125, 0.25 and 0.375. The art needs at
    // least one frame, or the modulo divides by zero.
    for (int i = 0; float(i) / rate < length - TIME_EPSILON; ++i)
        keys.push_back({float(i) / rate, list[i % list.size()]});
    return keys;
}

Tween fadeAway(SpriteRenderer& picture, float time)
{
    // The alpha stays at 0 afterwards, so showing the object again takes a new alpha too.
    return tween::alpha(picture, 0, time).onComplete([&picture] { picture.object().hide(); });
}

ParticleSystem& addPuffs(Object& parent, Vec2 at, Color color, float size)
{
    // `size` scales the number, speed and size of the puffs together: 1.3 gives int(15.6), so 15
    // puffs.
    return addParticles(parent,
                        {.sprites = frames(art("puff")),
                         .burst = int(12 * size),
                         .speed = Vec2{40, 130} * size,
                         .drag = 3,
                         .size = Vec2{26, 44} * size,
                         .endSize = 0.4f,
                         .spin = {-90, 90},
                         .colors = {color, blend(color, WHITE, 0.5f)},
                         .fadeOut = 0.3f},
                        at);
}

ParticleSystem& addSparkles(Object& parent, Vec2 at, int burst, float rate)
{
    // With a `rate` above 0 it streams by itself once shown; with 0 it is a single burst that the
    // caller must play.
    return addParticles(parent,
                        {.sprites = frames(art("sparkle")),
                         .burst = burst,
                         .rate = rate,
                         .looping = rate > 0,
                         .playOnShow = rate > 0,
                         .lifetime = {0.5f, 0.9f},
                         .speed = {20, 80},
                         .size = {7, 13},
                         .endSize = 0.2f,
                         .colors = {rgb(0xffd23f), WHITE},
                         .worldSpace = true,
                         .sortingOrder = 1},
                        at);
}

} // namespace halloween
