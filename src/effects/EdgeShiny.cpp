/*
 * Puts the picture through two materials in turn: the first adds the glow into a temporary
 * texture, the second adds the fringes on the way to the destination. If either can't be had, the
 * picture is copied unchanged.
 */
#include "effects/EdgeShiny.h"

#include "engine/core/App.h"

#include <limits>

namespace {

constexpr int VIGNETTE_PASS = 0;
constexpr int ABERRATION_PASS = 1;

// The lower bound keeps a value of 0 or less from giving infinity or a negative result; it gives a
// huge number instead.
float reciprocal(float value)
{
    return 1 / std::max(std::numeric_limits<float>::min(), value);
}

bool prepare(MaterialPtr& material, const std::string& shader)
{
    if (!material || material->shader != shader)
        material = makeMaterial(shader);
    return app().graphics && app().graphics->supports(*material);
}

} // namespace

bool EdgeShiny::CheckResources()
{
    // The second material isn't prepared when the first fails, so only a true result promises
    // both.
    if (prepare(m_VignetteMaterial, vignetteShader) && prepare(m_ChromAberrationMaterial, chromAberrationShader))
        return true;
    logWarning("The edge glow is switched off: this device can't run its shaders");
    setEnabled(false);
    return false;
}

void EdgeShiny::onRenderImage(Graphics& graphics, Texture& source, Texture* destination)
{
    if (!CheckResources())
        return graphics.blit(source, destination);

    const auto glowing = temporaryTexture(source.size);
    // An intensity of 0 gives 0, and 0.2 gives 1 / 0.8 - 1 = 0.25.
    m_VignetteMaterial->setFloat("_Intensity", reciprocal(1 - intensity) - 1);
    m_VignetteMaterial->setVector("_Color", shinyColor);
    graphics.blit(source, glowing.get(), m_VignetteMaterial.get(), VIGNETTE_PASS);

    m_ChromAberrationMaterial->setFloat("_ChromaticAberration", chromaticAberration);
    m_ChromAberrationMaterial->setFloat("_AxialAberration", axialAberration);
    m_ChromAberrationMaterial->setFloat("_Luminance", reciprocal(luminanceDependency));
    graphics.blit(*glowing, destination, m_ChromAberrationMaterial.get(), ABERRATION_PASS);
}
