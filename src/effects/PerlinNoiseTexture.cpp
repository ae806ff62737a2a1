/*
 * Computes grey Perlin noise on the CPU and passes it to a sprite's material. start() sizes the
 * pixel buffer once from the sprite; update() then moves the window over the noise and rewrites
 * the buffer in place, so a later change of the sprite's size is not followed.
 */
#include "effects/PerlinNoiseTexture.h"

#include "effects/OwnMaterial.h"

#include <glm/gtc/noise.hpp>

#include <algorithm>

namespace {

constexpr const char* NOISE_SHADER = "noise";

std::uint8_t greyAt(Vec2 point)
{
    // Perlin noise lies around -1 to 1, so it is halved, shifted and clamped against overshoot.
    // The last 0.5 rounds: noise of 0 gives 0.5 * 255 + 0.5 = 128.
    return std::uint8_t(std::clamp(glm::perlin(point) * 0.5f + 0.5f, 0.0f, 1.0f) * 255 + 0.5f);
}

} // namespace

void PerlinNoiseTexture::start()
{
    rend = object().get<SpriteRenderer>();
    if (!rend || !rend->sprite) {
        logError("The noise on \"{}\" needs a sprite", object().name);
        return setEnabled(false);
    }
    pixWidth = std::max(int(rend->sprite->size().x), 1);
    pixHeight = std::max(int(rend->sprite->size().y), 1);
    Material& material = *ownMaterial(*rend, NOISE_SHADER);
    material.setFloat("_width", float(pixWidth));
    material.setFloat("_height", float(pixHeight));

    noiseTex->size = {pixWidth, pixHeight};
    noiseTex->smooth = false;
    // CalcNoise() writes three bytes of each four, so the alpha set here stays at 255.
    noiseTex->pixels.assign(std::size_t(pixWidth * pixHeight) * 4, 255);
    _noiseSprite = Sprite::whole(*noiseTex);
    if (noiseSpr)
        noiseSpr->sprite = &_noiseSprite;
}

void PerlinNoiseTexture::update()
{
    n += deltaY;
    CalcNoise(0, n);
    if (rend->material)
        rend->material->setTexture("_NoiseTex", noiseTex);
}

void PerlinNoiseTexture::CalcNoise(float dx, float dy)
{
    const Vec2i size = noiseTex->size;
    auto pix = noiseTex->pixels.begin();
    for (int y = 0; y < size.y; ++y)
        for (int x = 0; x < size.x; ++x, pix += 4)
            std::fill_n(pix, 3, greyAt(scale * Vec2{x, y} / Vec2{size} + Vec2{dx, dy}));
    ++noiseTex->version;
}
