/*
 * Draws a sprite or a texture over the object's layout rectangle, tinted with the graphic's shown
 * colour. Without a picture, both kinds fall back to a plain quad, which stretches one shared
 * white pixel.
 */
#include "engine/canvas/Image.h"

#include "engine/core/App.h"

namespace engine {
namespace {

struct WhitePixel {
    Texture texture{.size = {1, 1}, .pixels = {255, 255, 255, 255}, .smooth = false};
};

// The tighter side decides the scale: a 50 by 50 shape in a 200 by 100 area has room for 4 and 2,
// so it becomes 100 by 100 about the centre.
Rect fitInside(const Rect& area, Vec2 shape)
{
    const Vec2 room = area.size() / shape;
    const Vec2 half = shape * std::min(room.x, room.y) * 0.5f;
    return {area.center() - half, area.center() + half};
}

} // namespace

void addPlainQuad(const DrawContext& context, const Rect& area, Color color, const Material* material)
{
    context.addQuad(area, {{0, 0}, {1, 1}}, &app().service<WhitePixel>().texture, color, material, true);
}

void Image::setNativeSize()
{
    if (!sprite)
        return;
    object().anchorMax = object().anchorMin;
    object().size = sprite->size();
}

void Image::setNativePivot()
{
    if (sprite)
        object().pivot = -sprite->box.min / sprite->size();
}

void Image::draw(DrawContext& context)
{
    const Rect area = object().rect();
    if (area.size().x <= 0 || area.size().y <= 0)
        return;
    if (!sprite)
        return addPlainQuad(context, area, shownColor(), material.get());
    context.addSprite(*sprite, preserveAspect ? fitInside(area, sprite->size()) : area, shownColor(), material.get());
}

void RawImage::draw(DrawContext& context)
{
    if (!texture)
        return addPlainQuad(context, object().rect(), shownColor(), material.get());
    context.addQuad(object().rect(), uv, texture.get(), shownColor(), material.get());
}

} // namespace engine
