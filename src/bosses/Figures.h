#pragma once

#include "framework/SpriteAnimation.h"

// What the bosses' figures are made with.

/// Names the pictures in one boss's folder: with `constexpr BossArt art{"dog"}`, `art("idle")` is "bosses/dog/idle".
struct BossArt {
    std::string_view folder;

    std::string operator()(std::string_view id) const { return fmt::format("bosses/{}/{}", folder, id); }
};

/// A list made of these frames of `drawn`, which may repeat.
Frames inOrder(const Frames& drawn, std::initializer_list<int> order);

/// Eats away whatever wears this dissolving material, from whole to gone.
Tween dissolve(Object& owner, const MaterialPtr& material, float time);
