#pragma once

#include "engine/render/Camera.h"
#include "framework/Engine.h"

/// A coloured glow along the edges of its camera's picture, with colour fringes towards the corners.
///
/// It costs two passes over the whole screen, so keep it disabled while it isn't wanted.
class EdgeShiny : public ImageEffect {
public:
    float intensity = 0.036f;          ///< Of the glow, from 0 to below 1. At 0.2 it is plain to see.
    float chromaticAberration = 0.2f;  ///< Fringes that grow towards the corners.
    float axialAberration = 0.5f;      ///< Fringes that are the same everywhere.
    float luminanceDependency = 0.25f; ///< The contrast at which an edge gets its full fringe.
    std::string vignetteShader = "vignette";
    std::string chromAberrationShader = "aberration";
    Color shinyColor = rgb(0xffc814);

    /// Makes the materials. When the device can't run them, the effect says so and disables itself.
    bool CheckResources();

    void onRenderImage(Graphics& graphics, Texture& source, Texture* destination) override;

private:
    MaterialPtr m_VignetteMaterial;
    MaterialPtr m_ChromAberrationMaterial;
};
