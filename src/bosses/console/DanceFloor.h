#pragma once

#include "framework/Engine.h"

#include <array>

/// Where a dance's arrows lie, and the order in which they must be stepped on.
struct DanceFloor {
    static constexpr int STEPS = 4;

    std::array<Cell, STEPS> _stepLocations{};              ///< The cell of each arrow.
    std::array<std::size_t, STEPS> _arrowIdxs{0, 1, 2, 3}; ///< The arrow of each step.

    /// A new dance on the board, in which no arrow and no cell is walled in by arrows.
    void lay();
    Cell cellOf(std::size_t step) const { return _stepLocations[_arrowIdxs[step]]; }

private:
    void scatterArrows();
    void shuffleSteps();
};
