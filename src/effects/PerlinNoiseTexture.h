#pragma once

#include "framework/Engine.h"

/// Scrolling grey noise, one pixel to a unit of the sprite on the same object, whose material gets it as "_NoiseTex".
///
/// Every pixel is computed and uploaded in every frame, so it suits small sprites only.
class PerlinNoiseTexture : public Component {
public:
    int pixWidth = 0;
    int pixHeight = 0;
    float scale = 1;                    ///< The noise cells across the texture, and up it.
    float deltaY = 0.02f;               ///< The cells that it scrolls in a frame, paused or not.
    SpriteRenderer* noiseSpr = nullptr; ///< Shows the noise itself, if set.

    /// Fills the texture with the noise whose bottom left corner is at (dx, dy).
    void CalcNoise(float dx, float dy);

    void start() override;
    void update() override;

private:
    std::shared_ptr<Texture> noiseTex = std::make_shared<Texture>();
    Sprite _noiseSprite;
    SpriteRenderer* rend = nullptr;
    float n = 0;
};
