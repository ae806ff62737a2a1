#pragma once

#include "bosses/Drama.h"

/// The ghost's entrance.
class HalloweenDrama : public Drama {
public:
    void onDramaStart();
};

namespace halloween {

/// A tomb grows, a headless body gropes its way out of it, and its head drops from the sky.
Object& addGhostEntrance(Object& parent);
/// A cauldron falls and boils over, and the witch spins out of it. `boss` is the boss's own object.
Object& addWitchEntrance(Object& boss);

} // namespace halloween
