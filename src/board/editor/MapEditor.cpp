/*
 * Lets a level be loaded, rearranged and stored again. setMapEditor() lays out the tiles and
 * copies the level's settings into the fields; save() calls sort() to read the tiles back and
 * fills the record, and copyFromMap() fills the resource. The shown children of Root are the real
 * layout. The three lists are only as fresh as the last load or sort(), so take the record and the
 * resource from the same sort(), or sprites and cells no longer match.
 */
#include "board/editor/MapEditor.h"

#include "bosses/BossCatalog.h"
#include "engine/core/Assets.h"
#include "engine/render/Camera.h"
#include "framework/Setting.h"

#include <glm/common.hpp>

#include <algorithm>

void MapEditor::generate()
{
    // Old tiles beyond the new board's count must stay hidden, or sort() would list them.
    hideChildrenFrom(*Root, 0);
    int count = 0;
    // Tiles are numbered column by column: on a board of 3 by 2, tile 3 is cell (1, 1).
    for (Cell cell{0}; cell.x < size.x; ++cell.x) {
        for (cell.y = 0; cell.y < size.y; ++cell.y) {
            SpriteRenderer& tile = placeTile(*Root, count++, cell);
            tile.sprite = getGridSpr();
            tile.color = WHITE;
        }
    }
}

const Sprite* MapEditor::getGridSpr() const
{
    // Null when there is nothing to choose from; otherwise random, so a blank board comes out
    // mixed.
    return gridSpr.empty() ? nullptr : gridSpr[rng().index(gridSpr)];
}

SpriteRenderer& MapEditor::addTile(Cell cell, const Sprite* picture)
{
    // Added after the last child, which makes it the tile that sort() keeps on a shared cell.
    SpriteRenderer& tile = placeTile(*Root, Root->childCount(), cell);
    tile.sprite = picture;
    return tile;
}

void MapEditor::sort()
{
    eCurTileList.clear();
    eCurSprList.clear();
    eColorList.clear();
    // The extent starts at the origin, so a board whose first column is 2 keeps its empty columns.
    eMin = emax = {0, 0};
    // Backwards, so the first tile met on a cell is the newest, and older ones are hidden as
    // duplicates.
    for (int i = Root->childCount() - 1; i >= 0; --i) {
        Object& tile = Root->child(i);
        if (!tile.isActive())
            continue;
        // The half rounds to the nearest cell: 2.4 cells gives 2.9 and so column 2, while 2.6
        // gives 3.1 and column 3.
        const Cell cell{tile.position / Setting::gridSize + 0.5f};
        tile.position = cellPosition(cell);
        eMin = glm::min(eMin, cell);
        emax = glm::max(emax, cell);
        if (std::ranges::count(eCurTileList, cell) > 0) {
            tile.hide();
            continue;
        }
        eCurTileList.push_back(cell);
        eCurSprList.push_back(tile.get<SpriteRenderer>()->sprite);
        eColorList.push_back(tile.get<SpriteRenderer>()->color);
    }
    for (Cell& cell : eCurTileList)
        cell -= eMin;
    // Moves the extent along with the cells: from (-1, 0) and (4, 5) it becomes (0, 0) and (5, 5).
    // exchange() hands over the old eMin while resetting it.
    emax -= std::exchange(eMin, {0, 0});
}

void MapEditor::save(int idx)
{
    if (!hasLevel(idx))
        return;
    // Must come first, as the lists and the extent saved below are its results.
    sort();
    MapData& record = mapList[std::size_t(idx)];
    record.copyFromResources({.bulletExplode = eBulletExplode});
    record.grids = eCurTileList;
    record.sprColor = eColorList;
    record.min = eMin;
    record.max = emax;
    record.mapName = echaperName;
    record.startPoint = eCurStartPos;
    record.offset = eOffset;
    record.mapScale = eMapScale;
    record.cameraColor = Camera::main()->background.value_or(BLACK);
    record.bulletGerGap = eBulletGerGap;
    record.bulletSpeedRange = eBulletSpeedRange;
    record.bulletNumRefValRange = eBulletNumRefValRange;
    record.isBulletRotate = eIsBulletRotate;
    record.maxStar = eMaxStar;
    record.bossStar = eBossStar;
    // Not a field of its own here: the health comes from the boss's template, or is 0 without a
    // boss.
    record.bossHP = eBossTf ? eBossTf->setting.hp : 0;
    record.restrictBeforeBoss = eRestrictBeforeBoss;
    record.minLoc = eMinLoc;
    record.maxLoc = eMaxLoc;
}

void MapResourse::copyFromMap(const MapEditor& map)
{
    mapItemDatas = map.eMapItemDatas;
    bulletExplode = map.eBulletExplode;
    bgm = map.eBgm;
    bossTf = map.eBossTf;
    bossShow = map.eBossShow;
    mapBg = map.eMapBg;
    spr = map.eCurSprList;
    bulletSprs = map.eBulletSprs;
    underside = map.eUnderside;
    gridSpr = map.gridSpr;
    cornerSpr = map.cornerSpr;
    gridEdge = map.gridEdge;
    gridEdgeSmall = map.gridEdgeSmall;
}

void MapEditor::setMapEditor(int idx, Object& theRoot)
{
    if (!hasLevel(idx))
        return;
    MapData& record = mapList[std::size_t(idx)];
    const MapResourse& resource = loadMapResourse(record);
    for (std::size_t i = 0; i < record.grids.size(); ++i) {
        SpriteRenderer& tile = placeTile(theRoot, int(i), record.grids[i]);
        // at() throws if the resource has fewer sprites than the record has cells, whereas missing
        // colours fall back to white.
        tile.sprite = resource.spr.at(i);
        tile.color = i < record.sprColor.size() ? record.sprColor[i] : WHITE;
    }
    // Tiles left from a larger level would otherwise be taken into this one by sort().
    hideChildrenFrom(theRoot, int(record.grids.size()));
    takeRecord(record);
    takeResource(resource);
    // Reads the extent, scale and offset, so it has to follow takeRecord().
    frameBoard();
    Camera::main()->background = record.cameraColor;
}

void MapEditor::takeRecord(const MapData& record)
{
    eCurTileList = record.grids;
    eColorList = record.sprColor;
    eMin = record.min;
    emax = record.max;
    echaperName = record.mapName;
    eCurStartPos = record.startPoint;
    eOffset = record.offset;
    eMapScale = record.mapScale;
    eBulletGerGap = record.bulletGerGap;
    eBulletSpeedRange = record.bulletSpeedRange;
    eBulletNumRefValRange = record.bulletNumRefValRange;
    eIsBulletRotate = record.isBulletRotate;
    eMaxStar = record.maxStar;
    eBossStar = record.bossStar;
    eRestrictBeforeBoss = record.restrictBeforeBoss;
    eMinLoc = record.minLoc;
    eMaxLoc = record.maxLoc;
}

void MapEditor::takeResource(const MapResourse& resource)
{
    eMapItemDatas = resource.mapItemDatas;
    eBulletExplode = resource.bulletExplode;
    eBgm = resource.bgm;
    eBossTf = resource.bossTf;
    eBossShow = resource.bossShow;
    eMapBg = resource.mapBg;
    eCurSprList = resource.spr;
    eBulletSprs = resource.bulletSprs;
    eUnderside = resource.underside;
    // A resource without ground sprites leaves the present ones in use, which is why
    // clearEditorData() empties gridSpr itself.
    if (!resource.gridSpr.empty())
        gridSpr = resource.gridSpr;
    cornerSpr = resource.cornerSpr;
    gridEdge = resource.gridEdge;
    gridEdgeSmall = resource.gridEdgeSmall;
}

void MapEditor::clearEditorData()
{
    gridSpr = {};
    takeResource({});
    bgObj = nullptr;
    // Comes last, once the fields above have let go of their assets.
    assets().releaseUnused();
}

void MapEditor::frameBoard()
{
    object().scale = Vec2{eMapScale};
    object().position = centredPosition(emax, eMapScale, eOffset);
}

void MapEditor::generateEdgeEditor(bool /*isEditor*/)
{
    // Without outline art there is nothing to draw, so an outline from before is hidden.
    if (gridEdgeSmall.empty())
        return hideEdge();
    sort();
    // Builds the grid from the list that sort() has just made, before the outline is drawn.
    analyseData();
    drawOutline(emax);
}

void MapEditor::analyseData()
{
    buildGrid(eCurTileList, emax);
}

// The strips go on the neighbouring cells: for (2, 3), the bottom one on (2, 2) and the top one on
// (2, 4). `count` is shared by reference, so numbering carries on from call to call.
void MapEditor::horizontalEdge(int& count, Cell point)
{
    placeEdge(count, gridEdge[BOTTOM_STRIP], point + Cell{0, -1}, BoardOrder::EDGE);
    placeEdge(count, gridEdge[TOP_STRIP], point + Cell{0, 1}, BoardOrder::EDGE);
}

void MapEditor::verticalEdge(int& count, Cell point)
{
    placeEdge(count, gridEdge[LEFT_STRIP], point + Cell{-1, 0}, BoardOrder::EDGE);
    placeEdge(count, gridEdge[RIGHT_STRIP], point + Cell{1, 0}, BoardOrder::EDGE);
}
