#pragma once

#include "board/hazards/MapItemController.h"
#include "hero/BulletGenerator.h"
#include "hero/StarGenerator.h"
#include "support/PlayTest.h"

/// The endless board with no bullets, no star to eat and only the hazards that a test asks for.
class QuietBoardTest : public PlayTest {
protected:
    static constexpr Cell START{3, 2};

    /// Leaves the game running, and the hero standing on START with lives to spare.
    void begin(std::vector<MapItemData> hazards = {})
    {
        run("level 10; wait 30");
        game().bullet->pause();
        game().star->onBossShowStart();
        board().curMapData->mapItemDatas = std::move(hazards);
        game().mapItem->init(*board().curMapData);
        for (int i = 0; i < 20; ++i)
            hero().lifeAdd();
        walkTo(START);
    }

    void step(Direction direction)
    {
        hero().move(direction);
        ticksUntil([] { return !hero().isMoving(); });
    }

    /// Along the row first.
    void walkTo(Cell cell)
    {
        for (int i = 0; i < 12 && hero().curPos() != cell; ++i) {
            const Cell way = cell - hero().curPos();
            using enum Direction;
            step(way.x > 0 ? Right : way.x < 0 ? Left : way.y > 0 ? Top : Bottom);
        }
        ASSERT_EQ(hero().curPos(), cell);
    }

    void shrink(int idx)
    {
        const auto cells = board().sortedMapList.size();
        board().onEatStar(board().endlessReduceStar[std::size_t(idx)]);
        ASSERT_GT(ticksUntil([&] { return board().sortedMapList.size() < cells; }), 2 * TICKS_PER_SECOND);
    }

    template <class Piece>
    static std::vector<Piece*> shown()
    {
        return game().itemRoot->getAll<Piece>();
    }
};
