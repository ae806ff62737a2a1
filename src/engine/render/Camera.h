#pragma once

#include "engine/core/Component.h"
#include "engine/render/Graphics.h"

namespace engine {

/// An orthographic camera, looking at its object's position. A live camera renders every frame; a disabled one only
/// when it is told to.
class Camera : public Component {
public:
    float orthographicSize = 280; ///< Half the height that it sees.
    float aspect = 0;             ///< Width over height; 0 is the screen's.
    std::optional<Color> background = BLACK;
    std::uint32_t cullingMask = ~0u;
    int depth = 0; ///< Lower ones render first.
    std::shared_ptr<Texture> target;
    std::optional<Affine> worldToCameraOverride;

    /// The first live camera that draws to the screen, or null.
    static Camera* main();

    void render();
    Vec2 viewSize() const;
    Affine worldToCamera() const;
    /// Screen positions are pixels from the bottom left, as in Input.
    Vec2 screenToWorld(Vec2 screen) const;
    Vec2 worldToScreen(Vec2 world) const;

    void onEnable() override;
    void onDisable() override;

private:
    void drawScene(Texture* into);
    void drawFiltered();

    DrawList _quads;
};

/// A component on a camera's object that takes part in its rendering.
class CameraEffect : public Component {
public:
    virtual void onPreRender(Camera& /*camera*/) {}
    virtual void onPostRender(Camera& /*camera*/) {}
};

/// A full-screen pass over the picture of the camera on the same object.
class ImageEffect : public Component {
public:
    /// Must fill `destination`; null is the screen.
    virtual void onRenderImage(Graphics& graphics, Texture& source, Texture* destination) = 0;
};

} // namespace engine
