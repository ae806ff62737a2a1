#pragma once

#include "engine/canvas/Graphic.h"

namespace engine {

/// A sprite stretched over the rectangle; a sliced one keeps its borders. Without a sprite it is a plain colour.
class Image : public Graphic {
public:
    explicit Image(const Sprite* shown = nullptr) : sprite(shown) {}

    const Sprite* sprite;
    bool preserveAspect = false; ///< Fits the sprite inside the rectangle instead of stretching it.

    /// The rectangle takes the sprite's size.
    void setNativeSize();
    /// The rectangle takes the sprite's pivot.
    void setNativePivot();

    void draw(DrawContext& context) override;
};

/// A texture stretched over the rectangle. Without one it is a plain colour.
class RawImage : public Graphic {
public:
    std::shared_ptr<Texture> texture;
    Rect uv{{0, 0}, {1, 1}}; ///< At the bottom left and at the top right.

    void draw(DrawContext& context) override;
};

/// Adds a quad of one colour.
void addPlainQuad(const DrawContext& context, const Rect& area, Color color, const Material* material = nullptr);

} // namespace engine
