/*
 * Builds a level on the board and takes its background down again. init() picks the record and
 * copies its resource's fields into it. It then fills the cell lookup, makes the background,
 * dresses the tiles, draws the outline and renews the spawn list. The lookup has to come first,
 * because tiles and outline find their cells through it. The cells themselves live in `_cells`,
 * and `sortedMapData` only points into it. Tile objects are reused from level to level.
 */
#include "board/MapGenerator.h"

#include "board/backgrounds/Backgrounds.h"
#include "board/backgrounds/BgMotion.h"
#include "engine/render/Camera.h"
#include "framework/Config.h"
#include "services/AudioController.h"

void MapGenerator::awake()
{
    _underside =
        &object().addChild("underside").add<SpriteRenderer>(nullptr, BoardOrder::UNDERSIDE, SortingLayer::Board);
    EdgeRoot = &object().addChild("EdgeRoot");
    Root = &object().addChild("Root");
}

void MapGenerator::init(int mapId)
{
    if (!hasLevel(mapId))
        throw std::out_of_range(fmt::format("there is no level {}", mapId));
    currentMapIdx = mapId;
    curMapData = &mapList[std::size_t(mapId)];
    curMapData->copyFromResources(loadMapResourse(*curMapData));
    audio().playBg(curMapData->bgm, 0.5f, true);

    buildGrid(curMapData->grids, curMapData->max);
    buildBackground();
    setMap();
    generateEdge();
    setSortedMaplist(curMapData->restrictBeforeBoss);
    object().position = centredPosition(curMapData->max, curMapData->mapScale, curMapData->offset);
    computeAmount();
}

void MapGenerator::clear()
{
    if (!bgObj)
        return;
    // The motions are cleared while the background still stands, since they may have objects
    // elsewhere to take down: the endless level's footing hangs from the board.
    for (BgMotion* motion : std::exchange(bgMotions, {}))
        motion->clear();
    std::exchange(bgObj, nullptr)->destroy();
}

void MapGenerator::onUpdate()
{
    if (_updateHandler)
        _updateHandler();
}

void MapGenerator::buildGrid(const std::vector<Cell>& cells, Cell max)
{
    sortedMapList.clear();
    sortedMapData.assign(std::size_t(max.x) + 1, std::vector<GridData*>(std::size_t(max.y) + 1));
    _cells.clear();
    // The lookup keeps pointers to the elements, so the vector must not reallocate while it is
    // being filled.
    _cells.reserve(cells.size());
    for (const Cell cell : cells)
        sortedMapData[std::size_t(cell.x)][std::size_t(cell.y)] = &_cells.emplace_back(GridData{cell});
}

void MapGenerator::buildBackground()
{
    if (curMapData->mapBg.empty())
        return;
    bgObj = &findBackground(curMapData->mapBg)(scene());
    bgMotions = bgObj->getAll<BgMotion>();
    for (BgMotion* motion : bgMotions)
        motion->init();
}

void MapGenerator::setMap()
{
    // `spr` and `sprColor` are read by the index of the cell in `grids`, so both need an entry for
    // every cell.
    const MapData& level = *curMapData;
    for (std::size_t i = 0; i < level.grids.size(); ++i) {
        GridData& cell = *getGridData(level.grids[i]);
        cell.tile = &placeTile(*Root, int(i), cell.location);
        cell.tile->sprite = level.spr[i];
        cell.tile->color = cell.initColor = level.sprColor[i];
    }
    hideChildrenFrom(*Root, int(level.grids.size()));
    _underside->sprite = level.underside;
    _underside->object().position = Vec2{level.max.x, -1} * (Setting::gridSize / 2);
    object().scale = Vec2{level.mapScale};
    Camera::main()->background = level.cameraColor;
}

SpriteRenderer& MapGenerator::placeTile(Object& parent, int index, Cell cell)
{
    // At most one child is added per call, so a parent must be filled with indices that rise from
    // 0 without a gap.
    if (index == parent.childCount()) {
        Object& added = parent.addChild(fmt::format("{}:{}", cell.x, cell.y));
        added.tag = Config::TAG_TILE;
        added.add<SpriteRenderer>(nullptr, BoardOrder::TILE, SortingLayer::Board);
    }
    Object& tile = parent.child(index);
    tile.position = cellPosition(cell);
    tile.scale = {1, 1};
    tile.show();
    return *tile.get<SpriteRenderer>();
}

void MapGenerator::hideChildrenFrom(Object& parent, int index)
{
    for (int i = parent.childCount() - 1; i >= index; --i)
        parent.child(i).hide();
}

Vec2 MapGenerator::centredPosition(Cell max, float scale, Vec2 offset)
{
    // The object's scale also stretches its children's positions. If the far cell lies at 80 and
    // the scale is 1.5, the middle comes out at 60, so the origin goes to -60 from the offset.
    return offset - cellPosition(max) * 0.5f * scale;
}

void MapGenerator::computeAmount()
{
    // Levels past the endless one count by themselves. For the others the story levels are summed,
    // and only while `amount` is still 0.
    if (currentMapIdx > Config::infiniteMapIdx)
        amount = curMapData->bossStar + curMapData->bossHP;
    else if (amount == 0)
        for (std::size_t i = 0; i <= std::size_t(maxMapIdx); ++i)
            amount += mapList[i].bossStar + mapList[i].bossHP;
}

void MapGenerator::shake(float duration, float strength, int v, float r)
{
    _shakeTweener.kill();
    _shakeTweener = tween::shake(object(), duration, strength, v, r);
}

void MapGenerator::onBeeStart()
{
    tintUpperRows({0.4f, 0.4f, 0.4f, 1});
}

void MapGenerator::onBeeEnd()
{
    tintUpperRows(WHITE);
}

void MapGenerator::tintUpperRows(Color color)
{
    // `_cells` also keeps the cells that a shrink has taken out of the lookup, so their hidden
    // tiles are tinted too.
    for (const GridData& cell : _cells)
        if (cell.location.y > 0)
            cell.tile->color = color;
}
