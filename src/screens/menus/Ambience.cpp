/*
 * Starts endless tweens on menu objects, and one looping particle system. The swinging motions
 * spend half a period each way and yoyo back; a full turn ends at the angle it began with and
 * repeats, and a drift starts itself anew from its completion callback.
 */
#include "screens/menus/Ambience.h"

#include "engine/render/ParticleSystem.h"

namespace ambience {

void bob(Object& object, float height, float period)
{
    tween::moveLocalY(object, object.position.y + height, period / 2).loops(ENDLESS, Loop::Yoyo);
}

void sway(Object& object, float degrees, float period)
{
    // Turned back first so that the given pose is the middle: from 10 with 5 degrees, it swings
    // between 5 and 15.
    object.rotation -= degrees;
    tween::rotate(object, object.rotation + 2 * degrees, period / 2).loops(ENDLESS, Loop::Yoyo);
}

void pulse(Object& object, float factor, float period)
{
    tween::scale(object, object.scale * factor, period / 2).loops(ENDLESS, Loop::Yoyo);
}

void spin(Object& object, float period)
{
    tween::rotate(object, object.rotation - 360, period).ease(Ease::Linear).loops(ENDLESS);
}

void drift(Object& object, float speed, float edge)
{
    // Speed-based, so the first leg from the starting x runs as fast as the longer ones after it.
    tween::moveLocalX(object, edge, speed).speedBased().ease(Ease::Linear).onComplete([&object, speed, edge] {
        object.position.x = -edge;
        drift(object, speed, edge);
    });
}

ParticleSystem& addTwinkles(Object& parent, const Sprite* glint, Rect area, Vec2 size, int order)
{
    return addParticles(parent,
                        {.sprites = {glint},
                         .burst = 4,
                         .rate = 6,
                         .looping = true,
                         .playOnShow = true,
                         .lifetime = {1.2f, 2},
                         .speed = {0, 0},
                         .area = area.size(),
                         .size = size,
                         .fadeIn = 0.4f,
                         .sortingLayer = SortingLayer::Default,
                         .sortingOrder = order},
                        area.center());
}

} // namespace ambience
