#pragma once

#include "framework/Engine.h"

#include <array>

/// Where a dance's arrows lie, and the order in which they must be stepped on.
struct DanceFloor {
    static constexpr int STEPS = 4;

    std::array<Cell, STEPS> _stepLocations{};              ///< The cell of each arrow.
    std::array<std::size_t, STEPS> _arrowIdxs{0, 1, 2, 3}; ///< The arrow of each step.

    /// A new dance on the board, which a hero who stands on `start` can get through.
    void lay(Cell start);
    /// Whether each arrow can be reached in its turn without treading on a later one.
    bool canBeDancedFrom(Cell start) const;
    Cell cellOf(std::size_t step) const { return _stepLocations[_arrowIdxs[step]]; }

private:
    void scatterArrows();
    void shuffleSteps();
    bool canReach(std::size_t step, Cell from) const;
};
