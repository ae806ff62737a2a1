/*
 * Reads the level list, the level records and their resources, and checks them while reading, so
 * that an error names the field at fault. readLevelList() reads the records at once: first the
 * cells, then the restricted area, whose checks need those cells. The heavier resources wait until
 * loadMapResourse() is called for a record, and hazards, tiles and boss are then read against that
 * record. The lists sprColor and spr follow the order of grids, so an index means the same cell in
 * all three.
 */
#include "board/MapData.h"

#include "board/backgrounds/Backgrounds.h"
#include "bosses/BossCatalog.h"
#include "framework/Config.h"
#include "framework/Data.h"

#include <algorithm>

namespace {

constexpr int LAST_MAP_INDEX = 99;
constexpr char HOLE = '.';

/// A picture of the board, top row first, one character a cell.
class Rows {
public:
    explicit Rows(const Data& data)
    {
        for (const Data& row : data.items()) {
            _rows.push_back(row.asString());
            // The first row is compared with itself and passes; later rows are measured against
            // it.
            row.require(_rows.back().size() == _rows.front().size(), "must be as long as the first row");
        }
        // The test for no rows comes first because max() reads the front row. An empty first row
        // gives max().x = -1 and is refused too.
        data.require(!_rows.empty() && max().x >= 0 && std::max(max().x, max().y) < LARGEST_BOARD,
                     fmt::format("must have 1 to {} rows and columns", LARGEST_BOARD));
    }

    Cell max() const { return {int(_rows.front().size()) - 1, int(_rows.size()) - 1}; }
    // The picture starts at the top while y counts upwards: with three rows, y = 0 reads _rows[2]
    // and y = 2 reads _rows[0].
    char at(Cell cell) const { return _rows[std::size_t(max().y - cell.y)][std::size_t(cell.x)]; }

private:
    std::vector<std::string> _rows;
};

void readCells(const Data& data, MapData& record)
{
    const Rows rows(data["grids"]);
    record.max = rows.max();
    // Column by column, and upwards within a column. A hole gets no entry, so positions in grids
    // are not x and y arithmetic.
    for (Cell cell{0}; cell.x <= record.max.x; ++cell.x) {
        for (cell.y = 0; cell.y <= record.max.y; ++cell.y) {
            data["grids"].require(rows.at(cell) == '#' || rows.at(cell) == HOLE, "may hold only # and .");
            if (rows.at(cell) == HOLE)
                continue;
            record.grids.push_back(cell);
            // The cell in column 3 of the lowest row has the key "3,0". A cell without a colour of
            // its own gets white, which keeps sprColor as long as grids.
            const std::string key = fmt::format("{},{}", cell.x, cell.y);
            const bool tinted = data.has("sprColor") && data["sprColor"].has(key);
            record.sprColor.push_back(tinted ? data["sprColor"][key].asColor() : WHITE);
        }
    }
    data["grids"].require(record.grids.size() >= 2, "needs at least two cells");
    record.startPoint = data["startPoint"].asVec2i();
    data["startPoint"].require(record.hasCell(record.startPoint), "must be a cell of the board");
}

int spawnCellCount(const MapData& record)
{
    // Holes are not in grids and so don't count. Without a restriction the result is the number of
    // cells.
    return int(std::ranges::count_if(
        record.grids, [&](Cell cell) { return !record.restrictBeforeBoss || record.isInRestrictedArea(cell); }));
}

void readRestrictedArea(const Data& data, MapData& record)
{
    data.read("restrictBeforeBoss", record.restrictBeforeBoss);
    if (!record.restrictBeforeBoss)
        return;
    record.minLoc = data["minLoc"].asVec2i(0);
    record.maxLoc = data["maxLoc"].asVec2i(0);
    data["maxLoc"].require(record.maxLoc.x <= record.max.x && record.maxLoc.y <= record.max.y, "must be on the board");
    // Also catches corners given the wrong way round, as no cell lies between them and the count
    // is 0.
    data["maxLoc"].require(spawnCellCount(record) >= 2, "must leave at least two cells open");
    data["startPoint"].require(record.isInRestrictedArea(record.startPoint), "must be in the restricted area");
}

MapItemData readHazard(const Data& data, const MapData& record)
{
    using enum MapItemType;
    constexpr float SHORTEST_TIME = 0.1f, LOWEST_RATIO = 0.01f, HIGHEST_RATIO = 100;

    MapItemData hazard;
    const MapItemType kind = hazard.mapItemType = MapItemType(data["mapItemType"].asIndex(MAP_ITEM_NAMES));
    // The remaining fields keep their defaults and are not asked for.
    if (kind == NONE)
        return hazard;
    data.read("initStarNum", hazard.initStarNum);
    data.read("endStarNum", hazard.endStarNum, -1);
    hazard.timeRange = data["timeRange"].asVec2(SHORTEST_TIME);

    // Both ends count: minLoc.x = 1 and maxLoc.x = 4 give 4 columns. Needs the restricted area to
    // have been read already.
    const int fanColumns = record.restrictBeforeBoss ? record.maxLoc.x - record.minLoc.x + 1 : record.max.x + 1;
    // An open board of 5 by 5 without holes allows 5 * 4 = 20 walls, 25 boxes or 5 fans. A
    // restricted area lowers the limit for boxes and fans but not for walls.
    const int mostAtOnce = kind == WALL  ? (record.max.x + 1) * record.max.y
                           : kind == BOX ? spawnCellCount(record)
                           : kind == FAN ? fanColumns
                                         : 10'000;
    hazard.maxNum = data["maxNum"].asInt(1, mostAtOnce);
    if (kind == WALL || kind == BOX || kind == FAN)
        hazard.numRate = data["numRate"].asVec2(LOWEST_RATIO, HIGHEST_RATIO);
    if (kind == FAN || kind == ICE)
        hazard.windSpeed = data["windSpeed"].asFloat(1);
    if (kind == FAN)
        hazard.windGapRange = data["windGapRange"].asVec2(0);
    if (kind == FLOWER)
        hazard.windGapRange = data["windGapRange"].asVec2(0, float(spawnCellCount(record)));
    return hazard;
}

void readTiles(const Data& data, const MapData& record, MapResourse& resource)
{
    resource.gridSpr = data["gridSpr"].asFrames();
    const Rows rows(data["spr"]);
    // Must pass before rows.at() is called with the record's cells, which could otherwise lie
    // outside this picture.
    data["spr"].require(rows.max() == record.max, "must have the size of the record's grids");
    for (const Cell cell : record.grids) {
        // The character '3' gives frame 3. Characters below '0', such as the hole's, give a
        // negative number and are refused.
        const int index = rows.at(cell) - '0';
        data["spr"].require(index >= 0 && index < resource.gridSpr.size(),
                            "needs a frame number of gridSpr for each cell");
        resource.spr.push_back(resource.gridSpr[index]);
    }
    if (data.has("underside"))
        resource.underside = data["underside"].asSprite();
}

void readOutline(const Data& data, MapResourse& resource)
{
    const auto pieces = [&](std::string_view field, int count) {
        const Frames list = data[field].asFrames();
        // The lists must have the exact length, so code that picks a piece by number can rely on
        // it.
        data[field].require(list.size() == count, fmt::format("must have {} frames", count));
        return list;
    };
    // This one field decides for the whole outline: without it the three lists stay empty, with it
    // the other two are read and checked as well.
    if (!data.has("gridEdgeSmall"))
        return;
    resource.gridEdgeSmall = pieces("gridEdgeSmall", 16);
    resource.cornerSpr = pieces("cornerSpr", 12);
    resource.gridEdge = pieces("gridEdge", 4);
}

void checkEndlessLevel(const Data& thresholds, const LevelList& list)
{
    const MapData& endless = list.mapList[Config::infiniteMapIdx];
    const auto& stars = list.endlessReduceStar;
    // A board 7 cells wide has max.x = 6 and so takes at most 5 thresholds; one column lost at
    // each leaves 2.
    thresholds.require(!stars.empty() && std::ssize(stars) < endless.max.x,
                       "needs at least one entry, and must leave the board two cells wide");
    // Looks for a neighbouring pair that doesn't rise, so equal values fail too: 10, 20, 20 is
    // refused.
    thresholds.require(std::ranges::adjacent_find(stars, std::greater_equal{}) == stars.end(), "must rise");
    // grids leaves out holes, so a full count proves that there are none: max.x = 6 needs 7 * 7 =
    // 49 cells.
    thresholds.require(endless.max.x == endless.max.y &&
                           std::ssize(endless.grids) == (endless.max.x + 1) * (endless.max.y + 1),
                       "needs an endless board that is a square without holes");
}

} // namespace

bool MapData::hasCell(Cell cell) const
{
    return std::ranges::find(grids, cell) != grids.end();
}

bool MapData::isInRestrictedArea(Cell cell) const
{
    // Both corners belong to the area.
    return cell.x >= minLoc.x && cell.x <= maxLoc.x && cell.y >= minLoc.y && cell.y <= maxLoc.y;
}

MapData readMapData(const Data& data)
{
    MapData record;
    record.resoursePath = data["resoursePath"].asString();
    record.mapName = data["mapName"].asString();
    readCells(data, record);
    // Relies on max, grids and startPoint from readCells().
    readRestrictedArea(data, record);
    record.bulletGerGap = data["bulletGerGap"].asVec2(0.1f);
    record.bulletSpeedRange = data["bulletSpeedRange"].asVec2(1);
    record.bulletNumRefValRange = data["bulletNumRefValRange"].asVec2(0.01f, 100);
    record.maxStar = data["maxStar"].asInt(0);
    data.read("isBulletRotate", record.isBulletRotate);
    record.offset = data["offset"].asVec2(-1000, 1000);
    record.mapScale = data["mapScale"].asFloat(0.1f, 10);
    record.cameraColor = data["cameraColor"].asColor();
    record.bossStar = data["bossStar"].asInt(1);
    record.bossHP = data["bossHP"].asInt(0, 1000);
    return record;
}

MapResourse readMapResourse(const Data& data, const MapData& record)
{
    MapResourse resource;
    for (const Data& item : data["mapItemDatas"].items()) {
        const MapItemData hazard = readHazard(item, record);
        // Checked before the hazard is added, so it doesn't count itself.
        item["mapItemType"].require(
            std::ranges::count(resource.mapItemDatas, hazard.mapItemType, &MapItemData::mapItemType) == 0,
            "is listed twice");
        resource.mapItemDatas.push_back(hazard);
    }
    readTiles(data, record, resource);
    readOutline(data, resource);
    resource.bgm = data["bgm"].asClip();
    resource.bulletSprs = data["bulletSprs"].asFrames();
    for (const Data& color : data["bulletExplode"].items())
        resource.bulletExplode.push_back(color.asColor());
    if (data.has("mapBg")) {
        resource.mapBg = data["mapBg"].asString();
        // A wrong name fails here, while the level's data is read, and not when the background is
        // built.
        data["mapBg"].require(findBackground(resource.mapBg), "names no background");
    }
    if (data.has("bossTf")) {
        resource.bossTf = loadBoss(data["bossTf"], record);
        resource.bossShow = resource.bossTf->kind.entrance;
    }
    return resource;
}

const MapResourse& loadMapResourse(MapData& record)
{
    // Read at the first call and kept in the record. If reading throws, nothing is stored and the
    // next call tries again. The reference is good for as long as the record, or a copy sharing
    // the pointer, holds the resource.
    if (!record.mapResourse)
        record.mapResourse =
            std::make_shared<const MapResourse>(readMapResourse(Data::load("Data/" + record.resoursePath), record));
    return *record.mapResourse;
}

LevelList loadLevelList()
{
    // The path "levels/3" becomes "Data/levels/3". readLevelList() itself knows nothing of the
    // folder, so another source can be passed in.
    return readLevelList([](std::string_view path) { return Data::load(fmt::format("Data/{}", path)); });
}

LevelList readLevelList(const std::function<Data(std::string_view)>& open)
{
    const Data data = open("levels");
    LevelList list;
    // Makes room for the endless level's slot, which checkEndlessLevel() indexes directly.
    list.mapList.resize(Config::infiniteMapIdx + 1);
    for (const int index : data["levels"].asInts(0, LAST_MAP_INDEX)) {
        // Grows the list for an index past its end and doesn't shrink it. Slots that are not
        // listed keep a default record, hence the check of the story levels below.
        list.mapList.resize(std::max(list.mapList.size(), std::size_t(index) + 1));
        list.mapList[std::size_t(index)] = readMapData(open(fmt::format("levels/{}", index)));
    }
    // Story levels stay below the endless index; onPass() and onGameOver() tell the kinds of level
    // apart by that order.
    list.maxMapIdx = data["maxMapIdx"].asInt(0, Config::infiniteMapIdx - 1);
    for (int index = 0; index <= list.maxMapIdx; ++index)
        data["levels"].require(list.hasLevel(index), "must list every story level");
    list.endlessReduceStar = data["endlessReduceStar"].asInts(1);
    checkEndlessLevel(data["endlessReduceStar"], list);
    return list;
}
