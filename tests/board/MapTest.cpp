/*
 * Checks the board itself: which cells can be entered or occupied, how levels of different sizes
 * are laid out on reused tiles, and which level data is refused. It also checks the law that turns
 * a random number into a count. The board tests start a level by script and then call the
 * generator directly. The data test patches real level files in memory, so each case differs from
 * a valid file in the patched field alone.
 */
#include "board/CountLaw.h"
#include "engine/core/Files.h"
#include "framework/Data.h"
#include "support/PlayTest.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

namespace {

using MapTest = PlayTest;

int shownChildren(const Object& parent)
{
    return int(parent.getAll<SpriteRenderer>().size());
}

TEST_F(MapTest, HolesAndOccupantsBlockACell)
{
    run("level 1");
    MapGenerator& map = board();
    Object &first = scene().addChild(), &second = scene().addChild();
    // Left of the board, right of it, above it, and the hole in the middle of this five by five
    // level.
    for (const Cell nowhere : {Cell{-1, 0}, Cell{5, 0}, Cell{0, 5}, Cell{2, 2}}) {
        EXPECT_FALSE(map.checkMovable(nowhere));
        EXPECT_EQ(map.putSthOnMap(&first, nowhere), nullptr);
    }
    map.putSthOnMap(&first, {0, 0});
    map.putSthOnMap(&second, {0, 0});
    // Clearing names its occupant: the first object no longer holds the cell, so its call must not
    // free it for the second.
    map.clearSthOnMap(&first, {0, 0});
    EXPECT_FALSE(map.checkMovable({0, 0}));
    map.clearSthOnMap(&second, {0, 0});
    EXPECT_TRUE(map.checkMovable({0, 0}));
    EXPECT_NE(map.nearestSpawnCell({2, 2}), Cell(2, 2));
}

TEST_F(MapTest, EachLevelIsCentredOutlinedAndReusesItsTiles)
{
    run("level 0");
    MapGenerator& map = board();
    const int storyTotal = map.amount;
    struct Expected {
        int level, tiles, spawnCells, outlinePieces;
    };
    // The largest level comes first, so its 36 tiles are enough for the later ones. Level 4 is
    // restricted: 24 tiles are shown but 16 can receive a spawn.
    for (const auto [level, tiles, spawnCells, outline] :
         {Expected{10, 36, 36, 0}, Expected{2, 30, 30, 26}, Expected{1, 24, 24, 25}, Expected{4, 24, 16, 24}}) {
        SCOPED_TRACE(level);
        map.clear();
        map.init(level);
        EXPECT_EQ(shownChildren(*map.Root), tiles);
        EXPECT_EQ(std::ssize(map.sortedMapList), spawnCells);
        EXPECT_EQ(map.EdgeRoot->isActive() ? shownChildren(*map.EdgeRoot) : 0, outline);
        // Half the position of the last cell is the middle of the board, since cell (0, 0) lies at
        // the origin.
        EXPECT_LT(distance(map.object().toWorld(cellPosition(map.curMapData->max) * 0.5f), map.curMapData->offset),
                  0.01f);
        EXPECT_EQ(map.amount, storyTotal);
    }
    // Hidden tiles count as children too: the last level shows 24, and the other 12 are kept for
    // reuse.
    EXPECT_EQ(map.Root->childCount(), 36);
    // Cell (0, 0) is outside the restricted part and stays faint until the restriction is lifted.
    EXPECT_FLOAT_EQ(map.getGridData({0, 0})->tile->color.a, 0.2f);
    game().cancleRestrict();
    EXPECT_EQ(map.getGridData({0, 0})->tile->color.a, 1);
}

TEST_F(MapTest, BadLevelDataIsRefusedWithItsFileAndField)
{
    tick();
    const auto patched = [](const char* file, const char* patch) {
        auto document = nlohmann::json::parse(readFile(assets().path(file)));
        // A merge patch replaces an array whole and removes a field whose value is null, which is
        // how the "is missing" case is made; an empty patch changes nothing.
        document.merge_patch(nlohmann::json::parse(patch));
        return Data::parse(document.dump(), file);
    };
    struct Case {
        const char *record, *resource, *message;
    };
    // The limits come from level 1: (2, 2) is its hole, six fans do not fit over five columns, and
    // 25 spared cells are more than its 24 tiles.
    const Case cases[] = {
        {R"({"startPoint": [2, 2]})", "{}", "1.json: startPoint: must be a cell"},
        {R"({"grids": ["###", "##"]})", "{}", "1.json: grids[1]"},
        {R"({"mapScale": null})", "{}", "1.json: mapScale: is missing"},
        {R"({"bulletSpeedRange": [0, 90]})", "{}", "bulletSpeedRange[0]"},
        {R"({"restrictBeforeBoss": true, "minLoc": [0, 0], "maxLoc": [9, 9]})", "{}", "maxLoc"},
        {"{}", R"({"bgm": "music/nothing"})", "meadow.json: bgm: names no sound"},
        {"{}", R"({"bossTf": "nobody"})", "bossTf: names no boss"},
        {"{}", R"({"gridEdge": "levels/meadow/tile"})", "gridEdge: must have 4 frames"},
        {"{}", R"({"mapItemDatas": [{"mapItemType": "FAN", "timeRange": [5, 5], "maxNum": 6}]})",
         "mapItemDatas[0].maxNum"},
        {"{}",
         R"({"mapItemDatas": [{"mapItemType": "FLOWER", "timeRange": [5, 5], "maxNum": 9, "windGapRange": [25, 3]}]})",
         "mapItemDatas[0].windGapRange[0]"},
    };
    for (const Case& bad : cases) {
        const auto load = [&] {
            readMapResourse(patched("Data/MapResource/meadow.json", bad.resource),
                            readMapData(patched("Data/levels/1.json", bad.record)));
        };
        EXPECT_THAT(load, testing::ThrowsMessage<DataError>(testing::HasSubstr(bad.message)));
    }
}

TEST(CountLawTest, WeighsCountsByPowersOfItsRatio)
{
    CountLaw law;
    // Before build() there are no weights, and the count is 0.
    EXPECT_EQ(law.countFor(0, 4), 0);
    // The weights 1, 0.5, 0.25 and 0.125 add up to 1.875, and the running sums divided by it are
    // the bounds listed. 0.6 lies between 0.533 and 0.8 and gives 2. 0.95 lies beyond the third
    // bound, so with a maximum of 3 it gives 0 rather than 3.
    law.build(0.5f, 4); // 0.533, 0.8, 0.933, 1
    EXPECT_EQ(
        (std::vector{law.countFor(0.53f, 4), law.countFor(0.6f, 4), law.countFor(0.95f, 4), law.countFor(0.95f, 3)}),
        (std::vector{1, 2, 4, 0}));
    // A ratio of 1 makes the four counts equally likely, with bounds at 0.25, 0.5, 0.75 and 1.
    law.build(1, 4);
    EXPECT_EQ((std::vector{law.countFor(0.24f, 4), law.countFor(0.26f, 4), law.countFor(0.76f, 4)}),
              (std::vector{1, 2, 4}));
}

} // namespace
