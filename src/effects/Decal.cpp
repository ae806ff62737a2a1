/*
 * Draws one layer into a texture through an offscreen camera of its own, just before the given
 * camera renders, and lends that texture to the decal materials. They are without it during the
 * drawing, and again once the effect is destroyed.
 */
#include "effects/Decal.h"

#include "effects/OffscreenCamera.h"
#include "framework/Layers.h"

namespace Drumvale {

void Decal::setDecalLayer(std::string name)
{
    layerName = std::move(name);
    // Before the first render there is no camera yet; it takes its mask from `layerName` when it
    // is made.
    if (decalCamera)
        decalCamera->cullingMask = layerMask();
}

void Decal::onPreRender(Camera& camera)
{
    keepSquareTarget(decalTexture, decalTexSize);
    // Size and aspect are copied only here, target and background before every render.
    if (!decalCamera) {
        decalCamera = &addOffscreenCamera(object(), "decalCamera");
        decalCamera->orthographicSize = camera.orthographicSize;
        decalCamera->aspect = camera.aspect;
        decalCamera->cullingMask = layerMask();
    }
    decalCamera->target = decalTexture;
    decalCamera->background = decalBGColor;
    handOut(nullptr); // A texture can't be read while it is drawn into.
    decalCamera->render();
    handOut(decalTexture);
}

void Decal::onDestroy()
{
    handOut(nullptr);
    decalTexture.reset();
    if (decalCamera)
        decalCamera->target.reset();
}

std::uint32_t Decal::layerMask() const
{
    // An unknown name selects the last layer, on which nothing lies.
    return 1u << (Layers::indexOf(layerName) & 31);
}

void Decal::handOut(const std::shared_ptr<Texture>& picture) const
{
    for (const MaterialPtr& material : decalMaterials)
        material->setTexture("_DecalTex", picture);
}

} // namespace Drumvale
