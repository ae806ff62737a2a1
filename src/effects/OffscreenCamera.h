#pragma once

#include "engine/render/Camera.h"
#include "framework/Engine.h"

/// A camera that goes wherever `host` goes, and renders only when it is told to.
inline Camera& addOffscreenCamera(Object& host, std::string name)
{
    Camera& camera = host.addChild(std::move(name)).add<Camera>();
    camera.setEnabled(false);
    return camera;
}

/// Makes `texture` a square render target of that side. One that is so already is kept.
inline void keepSquareTarget(std::shared_ptr<Texture>& texture, int side)
{
    const Vec2i size{std::max(side, 1)};
    if (texture && texture->size == size)
        return;
    texture = std::make_shared<Texture>();
    texture->size = size;
}
