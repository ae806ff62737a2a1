#pragma once

#include "engine/render/ParticleSystem.h"
#include "framework/SpriteAnimation.h"

/// Builds a level's background from the art in its folder. Each piece is drawn in front of those added before it, and
/// behind the board. Positions count from the middle of the screen.
class Scenery {
public:
    /// Starts with the folder's backdrop.
    Scenery(Object& parent, std::string_view place);

    /// A sprite, or an animation that loops at `frameRate` (0 leaves it to the caller).
    SpriteAnimation& piece(std::string_view name, Vec2 at, float scale = 1, int frameRate = 8);
    /// Particles of that sprite, running from the start; the settings need no sprites and no sorting.
    ParticleSystem& particles(std::string_view name, Vec2 at, ParticleSettings settings);

    Object& root;
    SpriteRenderer& backdrop;

private:
    std::string _folder;
    int _order = 0;
};

// Endless motions for the pieces.

/// Sideways, coming back in at the other edge.
void drift(Component& piece, float speed);
void bob(Component& piece, Vec2 travel, float period);
/// To either side of its present angle.
void sway(Component& piece, float degrees, float period);
void pulse(Component& piece, float factor, float period);
void spin(Component& piece, float degreesPerSecond);
