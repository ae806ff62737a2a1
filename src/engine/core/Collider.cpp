/*
 * Finds the collider under a world point by testing the point in each box's own space.
 */
#include "engine/core/Collider.h"

#include "engine/core/App.h"

namespace engine {

bool Collider::contains(Vec2 world) const
{
    const Affine place = object().worldTransform();
    // A zero determinant, as from a scale of 0, has no inverse.
    const bool flattened = place.x.x * place.y.y == place.y.x * place.x.y;
    return !flattened && box.contains(place.inverse() * world);
}

std::optional<RaycastHit> raycast(Vec2 world)
{
    std::optional<RaycastHit> hit;
    // Later hits overwrite earlier ones, so persistent objects win over the scene.
    for (const Object* root : {&app().sceneRoot(), &app().persistentRoot()})
        for (Collider* collider : root->getAll<Collider>())
            if (collider->isLive() && collider->contains(world))
                hit = {collider, world};
    return hit;
}

} // namespace engine
