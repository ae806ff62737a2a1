#pragma once

#include "framework/Engine.h"

/// What a service shows in place of the game. While it is up, the game and its sound are suspended.
class Overlay : public Component {
public:
    /// A new canvas in front of everything, which outlives scenes.
    static Object& addCanvas(std::string name);

    void awake() override;

protected:
    /// Destroys the object and lets the game go on.
    void dismiss();
};
