/*
 * Builds the pixel burst that the console's scenes share, with its look fixed here and its count,
 * colours and area left to the caller.
 */
#include "bosses/console/Console.h"

#include "engine/render/ParticleSystem.h"

ParticleSystem& addPixelBurst(Object& parent, int count, std::vector<Color> colors, Vec2 area)
{
    // The burst and maxParticles are the same count, so the system has room for one whole burst.
    return addParticles(parent, {.sprites = frames("bosses/console/pixel"),
                                 .burst = count,
                                 .lifetime = {0.45f, 0.8f},
                                 .speed = {40, 130},
                                 .area = area,
                                 .drag = 0.9f,
                                 .size = {7, 12},
                                 .endSize = 0.4f,
                                 .colors = std::move(colors),
                                 .fadeOut = 0.3f,
                                 .maxParticles = count});
}
