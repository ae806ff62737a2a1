#pragma once

#include "engine/core/Object.h"
#include "engine/render/DrawList.h"

namespace engine {

/// Something drawn in a colour, in the world or on a canvas: what fades and tints act on.
class Tinted : public Component {
public:
    Color color = WHITE;
    MaterialPtr material;
};

class SpriteRenderer : public Tinted {
public:
    explicit SpriteRenderer(const Sprite* shown = nullptr, int order = 0, SortingLayer layer = SortingLayer::Default)
        : sprite(shown), sortingLayer(layer), sortingOrder(order)
    {
    }

    const Sprite* sprite;
    SortingLayer sortingLayer;
    int sortingOrder;
    std::optional<Vec2> size; ///< Instead of the sprite's own.

    void draw(DrawContext& context) override;
};

/// A new child that shows the named sprite, or the first frame of the named animation.
SpriteRenderer& addSprite(Object& parent, std::string_view name, Vec2 at = {0, 0}, int order = 0,
                          SortingLayer layer = SortingLayer::Default);

} // namespace engine
