#pragma once

#include "framework/Engine.h"

class Data;
class MapEditor;
struct BossTemplate;

inline constexpr int LARGEST_BOARD = 16; ///< Columns, and rows.

enum class MapItemType { NONE, WALL, BOX, FAN, FLOWER, ICE };
inline constexpr std::string_view MAP_ITEM_NAMES[] = {"NONE", "WALL", "BOX", "FAN", "FLOWER", "ICE"};

/// One hazard kind's tuning in a level. Pairs are ramped from x to y as stars are eaten, unless it says otherwise.
struct MapItemData {
    MapItemType mapItemType = MapItemType::NONE;
    int initStarNum = 0;  ///< Stars eaten before the kind starts.
    int endStarNum = -1;  ///< Ice and flowers stop here; below 1, never.
    Vec2 timeRange{0};    ///< Walls and fans: the range of a life. The others: the gap between two.
    int maxNum = 1;       ///< The most at once. Ice and flowers: the divisor of their ramps.
    Vec2 numRate{0};      ///< The count law's ratio.
    float windSpeed = 0;  ///< Of a gust, or of sliding ice.
    Vec2 windGapRange{0}; ///< Fans: the range of the gap between gusts. Flowers: the number of safe cells.
};

/// A level's art, music, hazards and boss: assets/data/MapResource.
struct MapResourse {
    std::vector<MapItemData> mapItemDatas;
    std::vector<Color> bulletExplode; ///< The colours of a bursting bullet's sparks.
    const AudioClip* bgm = nullptr;
    std::shared_ptr<const BossTemplate> bossTf; ///< Null in the endless level.
    Template bossShow = nullptr;
    std::string mapBg;              ///< The name of a background; see board/backgrounds.
    std::vector<const Sprite*> spr; ///< One for each cell, in the order of the record's `grids`.
    Frames gridSpr;                 ///< The palette that they are taken from.
    Frames bulletSprs;
    Frames cornerSpr;
    Frames gridEdge;
    Frames gridEdgeSmall; ///< Empty when the board has no outline.
    const Sprite* underside = nullptr;

    /// Takes what the editor holds, with the tiles as its last sort left them.
    void copyFromMap(const MapEditor& map);
};

/// A level record: assets/data/levels. It takes on its resource's fields when the level is built.
struct MapData : MapResourse {
    using MapItemType = ::MapItemType;

    std::string resoursePath;
    std::string mapName; ///< A text key.
    Cell min{0};
    Cell max{0};
    Cell startPoint{0};
    std::vector<Cell> grids; ///< The cells that exist, column by column.
    std::vector<Color> sprColor;

    // From no stars eaten to `maxStar`
    Vec2 bulletGerGap{0};
    Vec2 bulletSpeedRange{0};
    Vec2 bulletNumRefValRange{0};
    int maxStar = 0;
    bool isBulletRotate = true;

    Vec2 offset{0}; ///< Where the middle of the board is.
    float mapScale = 1;
    Color cameraColor = BLACK;

    bool restrictBeforeBoss = false;
    Cell minLoc{0};
    Cell maxLoc{0};

    int bossStar = 0; ///< The stars that call the boss.
    int bossHP = 0;

    std::shared_ptr<const MapResourse> mapResourse;

    bool isEmptySlot() const { return grids.empty(); }
    bool hasCell(Cell cell) const;
    bool isInRestrictedArea(Cell cell) const;
    void copyFromResources(const MapResourse& map) { static_cast<MapResourse&>(*this) = map; }
};

/// All level records, by map index: assets/data/levels.json.
struct LevelList {
    std::vector<MapData> mapList;
    int maxMapIdx = 0; ///< The last story level.
    std::vector<int> endlessReduceStar;

    bool hasLevel(int idx) const
    {
        return idx >= 0 && idx < std::ssize(mapList) && !mapList[std::size_t(idx)].isEmptySlot();
    }
};

// These throw DataError for whatever the game could not play.
LevelList loadLevelList();
/// `open` is given paths such as "levels/0".
LevelList readLevelList(const std::function<Data(std::string_view)>& open);
MapData readMapData(const Data& data);
MapResourse readMapResourse(const Data& data, const MapData& record);

/// Fills in the record's `mapResourse` from its `resoursePath`, unless that has been done.
const MapResourse& loadMapResourse(MapData& record);
