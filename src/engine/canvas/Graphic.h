#pragma once

#include "engine/render/SpriteRenderer.h"

namespace engine {

/// Something drawn in its object's layout rectangle.
class Graphic : public Tinted {
public:
    bool raycastTarget = true; ///< On a canvas it catches touches, however transparent it is.
    Color tint = WHITE;        ///< A button's state. It multiplies `color`, which stays free for fades.

protected:
    Color shownColor() const { return color * tint; }
};

} // namespace engine
