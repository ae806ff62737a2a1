#pragma once

#include "engine/render/Material.h"
#include "engine/render/Sprite.h"

#include <array>
#include <optional>

namespace engine {

class Object;

/// From back to front. Inside a layer the sorting order decides, and after that the order of the tree.
enum class SortingLayer { Background, Board, Default, Effect, Effect2, CutScene, Interface, Overlay };

struct Sorting {
    SortingLayer layer = SortingLayer::Default;
    int order = 0;

    auto operator<=>(const Sorting&) const = default;
};

struct Quad {
    std::array<Vec2, 4> corners; ///< World positions: bottom left, bottom right, top right, top left.
    Rect uv;                     ///< At the first corner and at the third.
    Color color;
    Texture* texture;
    const Material* material;
    bool opaque; ///< Covers what is behind it, so it needs no blending.
    Sorting sorting;
    int sequence;
};

using DrawList = std::vector<Quad>;

/// What an object inherits from its ancestors while the tree is turned into quads.
struct DrawContext {
    DrawList* list = nullptr;
    Affine transform;    ///< From the object's space to the world, shakes included.
    Vec2 cameraShake{0}; ///< Added by what should stand still on the screen.
    float alpha = 1;
    Sorting sorting;          ///< A canvas sets it for everything on it.
    std::optional<Rect> clip; ///< In the world.
    bool visible = true;      ///< The camera sees this object's layer.

    void addQuad(const Rect& area, const Rect& uv, Texture* texture, Color color, const Material* material = nullptr,
                 bool opaque = false) const;
    /// Stretches the sprite's box over `area`; a sliced sprite keeps its borders.
    void addSprite(const Sprite& sprite, const Rect& area, Color color, const Material* material = nullptr) const;
};

/// Appends the quads of a tree, unsorted, for the object layers in `layerMask`.
void collectQuads(const Object& object, DrawContext context, std::uint32_t layerMask);
void sortQuads(DrawList& list);

} // namespace engine
