#pragma once

#include "framework/Engine.h"

#include <array>

/// One of the console's falling pieces: four blocks, the first on the object's origin. It lies in the board's space.
class Russion : public Component {
public:
    static constexpr int BLOCKS = 4;
    static constexpr float SCALE = 2; ///< The blocks are drawn at half size.
    static constexpr float REACH = 35;
    /// Where the other three blocks lie from the first, in cells.
    using Layout = std::array<Cell, BLOCKS - 1>;

    std::array<SpriteRenderer*, BLOCKS> blocks{};

    void awake() override;

    /// Takes that shape, with every block still hidden.
    void shape(const Layout& layout, const Sprite* look);
    /// Marks the cells that the next fall will cover.
    void markCellsBelow();
    void checkHit() const;

    /// The column of a piece's first block, for a hero in column `heroX` of 0 to `lastX`. The piece may overhang.
    static int leftColumn(const Layout& layout, int heroX, int lastX);

private:
    std::array<Object*, BLOCKS> _marks{};
};
