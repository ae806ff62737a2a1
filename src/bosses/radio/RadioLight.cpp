/*
 * Paints the tangle's darkness as translucent quads centred on this object: one big sheet while
 * the spot is off, or a masked square with four plain strips around it while the spot is on.
 */
#include "bosses/radio/RadioLight.h"

#include "bosses/radio/Pieces.h"

namespace {

constexpr Color DARKNESS{1, 1, 1, 0.7f};
constexpr float REACH = 900; // past the screen's edges from any cell
constexpr float HOLE = 62;

/// Only the middle of a sprite, whose edge would blur into a seam.
Rect innerUv(const Sprite& sprite, float share)
{
    // A share of 0.5 keeps the texture from a quarter to three quarters of its width and height.
    const Vec2 half = sprite.uv.size() * share / 2.0f;
    return {sprite.uv.center() - half, sprite.uv.center() + half};
}

} // namespace

void RadioLight::awake()
{
    shadow = sprite("bosses/radio/spot-shadow");
    mask = sprite("bosses/radio/spot-mask");
    spot = &addSprite(object(), "bosses/radio/spot", {0, 0}, RadioOrder::SHADOW);
}

void RadioLight::draw(DrawContext& context)
{
    context.sorting = {SortingLayer::Default, RadioOrder::SHADOW};
    const auto darken = [&](Rect area) { context.addQuad(area, innerUv(*shadow, 0.5f), shadow->texture, DARKNESS); };
    if (!spot->object().isActive())
        return darken({Vec2{-REACH}, Vec2{REACH}});

    // The share is the part of the mask that HOLE covers, so the hole is cropped rather than
    // squeezed.
    context.addQuad({Vec2{-HOLE}, Vec2{HOLE}}, innerUv(*mask, HOLE / mask->trimmed.max.x), mask->texture, DARKNESS);
    // The upper and lower strips span the full width and the side ones fill just the height of the
    // square. The quads meet without overlapping, since an overlap of two translucent layers would
    // show as a darker band.
    darken({{-REACH, HOLE}, {REACH, REACH}});
    darken({{-REACH, -REACH}, {REACH, -HOLE}});
    darken({{-REACH, -HOLE}, {-HOLE, HOLE}});
    darken({{HOLE, -HOLE}, {REACH, HOLE}});
}
