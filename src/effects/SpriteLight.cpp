#include "effects/SpriteLight.h"

#include "effects/OwnMaterial.h"

MaterialPtr SpriteLight::makeGlow(float core)
{
    MaterialPtr glow = makeMaterial("glow");
    glow->setFloat("_blurDis2", core);
    return glow;
}

void SpriteLight::start()
{
    // The shader works on squared distances, which spares it a root and a division for every pixel.
    Material& glow = *ownMaterial(*render, "glow");
    const float core = glow.getFloat("_blurDis2");
    glow.setFloat("_blurDis2", core * core);
    glow.setFloat("_blurDisDelta", 1 / (1 - core * core));
}
