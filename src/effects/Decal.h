#pragma once

#include "engine/render/Camera.h"
#include "framework/Engine.h"

namespace Drumvale {

/// Before its camera renders, draws one layer of that camera's view into a texture. With the "decal" shader, a sprite
/// shows the marks on that layer where they lie on it, and nowhere else; the camera itself should not see the layer.
class Decal : public CameraEffect {
public:
    int decalTexSize = 256;
    std::string layerName = "Decal";
    std::vector<MaterialPtr> decalMaterials; ///< They get the picture as "_DecalTex".
    Color decalBGColor = BLACK;

    void setDecalLayer(std::string name);

    void onPreRender(Camera& camera) override;
    void onDestroy() override;

private:
    std::uint32_t layerMask() const;
    void handOut(const std::shared_ptr<Texture>& picture) const;

    Camera* decalCamera = nullptr;
    std::shared_ptr<Texture> decalTexture;
};

} // namespace Drumvale
