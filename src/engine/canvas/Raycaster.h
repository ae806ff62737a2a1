#pragma once

#include "engine/canvas/Canvas.h"

namespace engine {

/// Finds what a touch lands on. It keeps its list, so asking again allocates nothing.
class Raycaster {
public:
    /// Notes where the graphics that catch touches are now.
    void gather();
    /// The object of the frontmost of them at a point of the screen, or null.
    Object* hit(Vec2 screen) const;

private:
    struct Target {
        Object* object;
        Affine toLocal;
        Rect area;
        Sorting sorting;
        std::size_t sequence;
    };

    void gather(Object& object, const Affine& parentToWorld, const Canvas* canvas);

    std::vector<Target> _frontToBack;
};

/// The nearest object, from `from` upwards, with a live pointer handler; with `forDrag`, one that handles drags.
Object* nearestHandler(Object* from, bool forDrag = false);

} // namespace engine
