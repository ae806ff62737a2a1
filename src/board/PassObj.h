#pragma once

#include "framework/Engine.h"

class Drama;

/// On the root of the ending, the template "MapResource/pass".
class PassObj : public Component {
public:
    Drama* endDrama = nullptr;
    const AudioClip* bgMusic = nullptr;
    SpriteRenderer* spr = nullptr; ///< Shows the current role's icon.
};
