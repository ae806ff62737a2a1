#pragma once

#include "framework/Engine.h"

/// Turns a sprite into a round pool of light that brightens what lies behind it.
class SpriteLight : public Component {
public:
    explicit SpriteLight(SpriteRenderer& light) : render(&light) {}

    SpriteRenderer* render;

    /// A material for `render`. The light is at its full out to `core` of its radius, from 0 to below 1.
    static MaterialPtr makeGlow(float core);

    void start() override;
};
