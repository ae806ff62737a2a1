#pragma once

#include "framework/Engine.h"

#include <array>

/// The stage of the opening scene and of the ending: a cliff under the night sky, with the Crown overhead.
struct Lookout {
    /// Sorting orders, from back to front.
    enum Order { SKY, GLINTS, MOON, CLOUDS, CLIFF, PROPS, CAST, STARS, FRONT };

    static constexpr Vec2 HERO_AT{-14, -168};
    static constexpr Vec2 CROWN_AT{-22, 150};
    /// The Crown's stars, from its centre.
    static constexpr std::array<Vec2, 7> CROWN{
        {{-58, -52}, {-88, 40}, {-38, 2}, {0, 64}, {38, 2}, {88, 40}, {58, -52}}};

    explicit Lookout(Object& parent);

    SpriteRenderer* sky;
    SpriteRenderer* moon;
    SpriteRenderer* crownLines;
    SpriteRenderer* heroShadow;
    ParticleSystem* glints; ///< The countless small stars.
    /// Each star's object is free to be moved; its picture sways inside it.
    std::array<Object*, CROWN.size()> stars;
    std::array<SpriteRenderer*, CROWN.size()> starFaces;
};
