#pragma once

#include "framework/Engine.h"

/// Turns the hue of the sprite on the same object back and forth.
class ToHSL : public Component {
public:
    int minVal = 0; ///< Degrees round the colour wheel; 0 is the sprite as it was drawn.
    int maxVal = 0;
    float duration = 0; ///< Of one leg.
    int loop = -1;      ///< The number of legs; 0 or less is as many as there can be.

    float val() const { return _val; }
    /// Shows the hue in whole degrees.
    void setVal(float hue);

    void start() override;

private:
    MaterialPtr _m;
    float _val = 0;
};
