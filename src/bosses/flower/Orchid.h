#pragma once

#include "framework/SpriteAnimation.h"

#include <array>

/// Madame Orchidia's figure, for her entrance and for the fight.
struct Orchid {
    /// Sorting orders, behind all that stands on the board.
    enum Order { GOWN = 10, PETALS, ARMS, FACE, PROP };
    static constexpr Vec2 FACE_PLACE{0, -10};

    explicit Orchid(Object& parent);

    Object& body; ///< All but the face.
    /// Poses the body: "idle", "angry", "laugh", "blow", "cry" and "dead".
    Animator& animator;
    Object& gown;
    Object& petals;
    Object& crest;
    std::array<Object*, 2> sepals{}, wings{}, arms{}; ///< Left and right.
    SpriteAnimation& face;

    /// The face's frames for one of the animator's states.
    static Frames faceFrames(std::string_view aniName);

private:
    void defineStates();
};
