#pragma once

#include "board/MapGenerator.h"

/// A board whose tiles can be rearranged and written back into a level. The tiles under edit are the shown children of
/// `Root`; the rest of the level is held in the fields below.
class MapEditor : public MapGenerator {
public:
    using MapGenerator::MapGenerator;

    Vec2i size{0}; ///< Columns and rows of a blank board.

    // What sort() found: three parallel lists, and their extent together with the origin
    std::vector<Cell> eCurTileList;
    std::vector<const Sprite*> eCurSprList;
    std::vector<Color> eColorList;
    Cell eMin{0};
    Cell emax{0};

    // Saved to the record
    std::string echaperName;
    Cell eCurStartPos{0};
    Vec2 eOffset{0};
    float eMapScale = 1;
    Vec2 eBulletGerGap{0};
    Vec2 eBulletSpeedRange{0};
    Vec2 eBulletNumRefValRange{0};
    bool eIsBulletRotate = true;
    int eMaxStar = 0;
    int eBossStar = 0;
    bool eRestrictBeforeBoss = false;
    Cell eMinLoc{0};
    Cell eMaxLoc{0};

    // Saved to the resource
    std::vector<MapItemData> eMapItemDatas;
    const AudioClip* eBgm = nullptr;
    Frames eBulletSprs;
    std::vector<Color> eBulletExplode;
    std::shared_ptr<const BossTemplate> eBossTf;
    Template eBossShow = nullptr;
    std::string eMapBg;
    const Sprite* eUnderside = nullptr;

    /// Lays out a blank board of `size`.
    void generate();
    const Sprite* getGridSpr() const;
    /// One more tile, which takes the place of any that is on that cell.
    SpriteRenderer& addTile(Cell cell, const Sprite* picture);
    /// Snaps the tiles to cells, hides all but the latest on each, and lists them.
    void sort();

    /// These two do nothing for an index that holds no level.
    void setMapEditor(int idx, Object& theRoot);
    void save(int idx);
    void clearEditorData();

    void generateEdgeEditor(bool isEditor = true);
    void analyseData();
    void horizontalEdge(int& count, Cell point);
    void verticalEdge(int& count, Cell point);
    /// Scales and centres the board as in play.
    void frameBoard();

private:
    void takeRecord(const MapData& record);
    void takeResource(const MapResourse& resource);
};
