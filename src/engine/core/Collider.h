#pragma once

#include "engine/core/Object.h"

#include <optional>

namespace engine {

/// A box, in its object's own space, that a ray can hit. Nothing collides: the game tests its own distances.
class Collider : public Component {
public:
    explicit Collider(Rect extent) : box(extent) {}

    Rect box;

    bool contains(Vec2 world) const;
};

struct RaycastHit {
    Collider* collider;
    Vec2 point; ///< In the world.
};

/// Casts a ray straight into the picture at a world position. Of the live colliders there, it hits the last in the
/// tree.
std::optional<RaycastHit> raycast(Vec2 world);

} // namespace engine
