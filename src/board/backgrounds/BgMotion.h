#pragma once

#include "framework/Engine.h"

/// A moving part of a level's background. The map starts it when it builds the level, and clears it before it takes
/// the background down.
class BgMotion : public Component {
public:
    virtual void clear() {}
    virtual void init() {}
};
