#pragma once

#include "framework/Engine.h"

/// The sprite's material, copied first if others share it. A sprite without one gets a new one of `shader`.
inline const MaterialPtr& ownMaterial(Tinted& target, std::string shader)
{
    if (!target.material)
        target.material = makeMaterial(std::move(shader));
    else if (target.material.use_count() > 1)
        target.material = std::make_shared<Material>(*target.material);
    return target.material;
}
