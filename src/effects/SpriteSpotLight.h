#pragma once

#include "engine/render/Camera.h"
#include "framework/Engine.h"

/// While it is enabled, `cam` draws into a texture instead of the screen, and `mask` shows a copy of that picture, one
/// unit to a pixel. The copy is taken after the camera on this object has rendered.
///
/// It reads the whole screen back in every frame, which is too slow for play.
class SpriteSpotLight : public CameraEffect {
public:
    SpriteSpotLight(Camera& grabbed, SpriteRenderer& display) : cam(&grabbed), mask(&display) {}

    Camera* cam;
    SpriteRenderer* mask;

    /// The grab follows setEnabled() alone.
    void turnOn() {}

    void onEnable() override;
    void onPostRender(Camera& camera) override;
    void onDisable() override;

private:
    std::shared_ptr<Texture> renderTexture;
    Texture texture2D;
    Sprite _grab;
};
