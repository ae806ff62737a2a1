/*
 * Redirects a camera into a temporary texture while enabled, and copies the pixels back after each
 * render for the mask sprite to show.
 */
#include "effects/SpriteSpotLight.h"

#include "engine/core/App.h"

void SpriteSpotLight::onEnable()
{
    renderTexture = temporaryTexture(app().graphics ? app().graphics->screenSize() : app().config.screenSize);
    cam->target = renderTexture;
}

void SpriteSpotLight::onPostRender(Camera& /*camera*/)
{
    if (texture2D.size != renderTexture->size) {
        texture2D.size = renderTexture->size;
        _grab = Sprite::whole(texture2D);
        mask->sprite = &_grab;
    }
    texture2D.pixels = app().graphics->readPixels(renderTexture.get());
    ++texture2D.version;
}

void SpriteSpotLight::onDisable()
{
    // A target that someone else has set in the meantime is left in place.
    if (cam->target == renderTexture)
        cam->target.reset();
    renderTexture.reset();
}
