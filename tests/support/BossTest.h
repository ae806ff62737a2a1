#pragma once

#include "board/hazards/MapItemController.h"
#include "bosses/BossBase.h"
#include "bosses/BossCatalog.h"
#include "bosses/BossController.h"
#include "framework/Data.h"
#include "support/PlayTest.h"

/// A fight with attacks of the test's own choosing.
template <class Boss, int LEVEL>
class BossTest : public PlayTest {
protected:
    /// The level's boss, in its first round, on a board without boss stars or hazards. The hero stands on `cell`.
    Boss& fight(std::vector<BossAttackData> attacks, Cell cell, std::vector<Vec2i> phases = {})
    {
        startFight(LEVEL);
        BossTemplate staged = *board().curMapData->bossTf;
        staged.setting._dataList = std::move(attacks);
        staged.setting.hpAndActionIdx = std::move(phases);
        game().boss->clearCurBoss();
        game().mapItem->clear();
        walkTo(cell);
        game().boss->startBoss(staged, [](Object& parent) -> Object& { return parent.addChild(); });
        game().boss->onTangleStart();
        game().boss->onDramaEnd();
        return static_cast<Boss&>(*game().boss->current());
    }

    /// Along the bottom row first, so round a hole in the middle.
    void walkTo(Cell cell)
    {
        tick(20);
        while (hero().curPos().x != cell.x && hero().curPos().y != 0)
            stepTo("down");
        while (hero().curPos().x != cell.x)
            stepTo(hero().curPos().x < cell.x ? "right" : "left");
        while (hero().curPos().y != cell.y)
            stepTo(hero().curPos().y < cell.y ? "up" : "down");
    }

    void stepTo(std::string_view direction)
    {
        const Cell from = hero().curPos();
        run(fmt::format("press {}; wait 15", direction));
        if (hero().curPos() == from)
            throw std::runtime_error("the hero's way is blocked");
    }

    /// Whether the boss's loader refuses a set-up with this one attack, given as JSON.
    bool refuses(std::string_view attack)
    {
        const MapData& level = *board().curMapData;
        const std::string setUp =
            fmt::format(R"({{"hp": {}, "hpAndActionIdx": [], "attacks": [{}], "dramaAudio": "music/boss-entrance"}})",
                        level.bossHP, attack);
        try {
            readBoss(level.bossTf->kind, Data::parse(setUp, "test"), level);
        } catch (const DataError&) {
            return true;
        }
        return false;
    }
};
