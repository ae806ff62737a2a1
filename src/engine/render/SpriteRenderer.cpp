/*
 * Draws one sprite, scaling its box around the pivot when a size is set.
 */
#include "engine/render/SpriteRenderer.h"

namespace engine {

void SpriteRenderer::draw(DrawContext& context)
{
    if (!sprite)
        return;
    // The caller passes its context on to later components and children, so the sorting goes into
    // a copy.
    DrawContext own = context;
    own.sorting = {sortingLayer, sortingOrder};
    const Vec2 stretch = size ? *size / sprite->size() : Vec2{1};
    own.addSprite(*sprite, {sprite->box.min * stretch, sprite->box.max * stretch}, color, material.get());
}

SpriteRenderer& addSprite(Object& parent, std::string_view name, Vec2 at, int order, SortingLayer layer)
{
    return parent.addChild(std::string(name), at).add<SpriteRenderer>(frames(name)[0], order, layer);
}

} // namespace engine
