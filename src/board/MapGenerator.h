#pragma once

#include "board/MapData.h"

class BgMotion;
class Ice;

struct GridData {
    Cell location{0};
    Object* coin = nullptr; ///< The cell's one occupant, of any kind. The hero can't enter while there is one.
    Ice* ice = nullptr;
    SpriteRenderer* tile = nullptr;
    Color initColor = WHITE;
};

/// Sorting orders on SortingLayer::Board, which lies between the background and all that stands on the board.
namespace BoardOrder {
inline constexpr int UNDERSIDE = -10;
/// The on-screen arrow keys lie on the ground below the board, so that every bullet and attack that crosses them is
/// drawn in front.
inline constexpr int ARROW_KEYS = UNDERSIDE + 1;
inline constexpr int EDGE = 0;
inline constexpr int CORNER = 1;
inline constexpr int TILE = 100;
} // namespace BoardOrder

/// Things on the board are drawn row by row, so that what stands lower is in front.
inline int rowOrder(int base, int row)
{
    return base - 100 * row;
}

/// The board. In its object's space a cell lies at cellPosition(cell).
class MapGenerator : public Component, public LevelList {
public:
    explicit MapGenerator(LevelList levels) : LevelList(std::move(levels)) {}

    Object* Root = nullptr;     ///< The tiles.
    Object* EdgeRoot = nullptr; ///< The outline.
    Object* bgObj = nullptr;

    MapData* curMapData = nullptr;
    int currentMapIdx = 0;
    int amount = 0;                                    ///< The highest score that this game can reach.
    std::vector<std::vector<GridData*>> sortedMapData; ///< [x][y]; null is a hole.
    std::vector<GridData*> sortedMapList;              ///< The cells that things may spawn on, column by column.
    Action _updateHandler;

    void awake() override;

    void init(int mapId);
    void clear();
    void onUpdate();

    // Cells. Places without a cell are no error: they give null or false, and change nothing.

    GridData* getGridData(Cell pos) const;
    bool checkMovable(Cell pos) const;
    Object* putSthOnMap(Object* sth, Cell lct);
    Object* getSthOnMap(Cell lct) const;
    /// Only while `sth` is still the occupant.
    void clearSthOnMap(const Object* sth, Cell lct);
    /// Frees the cells whose occupant is hidden or destroyed.
    void releaseVanishedOccupants();
    Ice* putIceOnMap(Ice* sth, Cell lct);
    Ice* getIceOnMap(Cell lct) const;
    void clearIceOnMap(const Ice* sth, Cell lct);

    void setSortedMaplist(bool isRestrict);
    bool checkRestrict(int x, int y) const { return curMapData->isInRestrictedArea({x, y}); }
    /// The free spawn cell farthest from `from`, if one is three steps away or more. Ties are broken at random.
    std::optional<Cell> farthestFreeCell(Cell from, const std::function<bool(Cell)>& allowed = {}) const;
    /// `wanted` if it is a spawn cell, or else the spawn cell nearest to it.
    Cell nearestSpawnCell(Cell wanted) const;

    void shake(float duration, float strength, int v, float r);
    /// Dims every row but the lowest, and lights them again.
    void onBeeStart();
    void onBeeEnd();

    // The endless level's shrinking (MapShrink.cpp)

    void onEatStar(int star);
    void reduceData(int idx);

    // The outline (MapOutline.cpp)

    Frames gridSpr, cornerSpr, gridEdge, gridEdgeSmall;

    void generateEdge();
    void hideEdge() { EdgeRoot->hide(); }
    SpriteRenderer& getEdgeChild(int count);
    void corner1(Cell point, int& count);
    void corner2(Cell point, int& count);
    void corner3(Cell point, int& count);
    void corner4(Cell point, int& count);

protected:
    enum Strip { TOP_STRIP, LEFT_STRIP, BOTTOM_STRIP, RIGHT_STRIP }; ///< The frames of `gridEdge`.

    void buildGrid(const std::vector<Cell>& cells, Cell max);
    /// Child `index` of `parent`, made if need be, shown on that cell.
    static SpriteRenderer& placeTile(Object& parent, int index, Cell cell);
    static void hideChildrenFrom(Object& parent, int index);
    /// Where the board's origin must be for cells 0 to `max` to be centred on `offset`.
    static Vec2 centredPosition(Cell max, float scale, Vec2 offset);
    void drawOutline(Cell max);
    void placeEdge(int& count, const Sprite* piece, Cell cell, int order);

private:
    void setMap();
    void buildBackground();
    void computeAmount();
    void crumble(Cell cell, int idx);
    void tintUpperRows(Color color);
    int neighbourCode(Cell cell) const;
    void drawCorners(Cell cell, int& count);
    void drawCorner(int kind, Cell point, int& count);
    void drawStrips(Cell max, int& count);

    std::vector<GridData> _cells;
    std::vector<BgMotion*> bgMotions;
    SpriteRenderer* _underside = nullptr;
    Tween _shakeTweener;
};
