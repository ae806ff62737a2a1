/*
 * Opens one level in the map editor and writes it back. The constructor reads the level list and
 * the level's resource and lays the board out; the operations then alter the editor's tiles, and
 * save() turns them into two texts. Those are read back through the constructor's readers before
 * either replaces its file. Edits check their arguments before they touch the board.
 */
#include "Workbench.h"

#include "board/editor/LevelText.h"
#include "engine/core/Files.h"
#include "engine/render/Camera.h"
#include "framework/Data.h"
#include "framework/Setting.h"
#include "platform/Desktop.h"
#include "platform/Png.h"

namespace {

void requireOnBoard(Cell cell)
{
    if (std::min(cell.x, cell.y) < 0 || std::max(cell.x, cell.y) >= LARGEST_BOARD)
        throw std::invalid_argument(fmt::format("a board's cells run from 0,0 to {0},{0}", LARGEST_BOARD - 1));
}

} // namespace

// _dataFolder is declared before _application and so is ready when it is passed on; the parameter
// has been moved from by then.
Workbench::Workbench(std::string dataFolder, int level)
    : _dataFolder(std::move(dataFolder)), _level(level),
      _application({.assetFolder = platform::findAssetFolder(), .dataFolder = _dataFolder})
{
    LevelList levels = readLevelList([this](std::string_view path) { return readData(path); });
    if (!levels.hasLevel(level))
        throw std::invalid_argument(fmt::format("there is no level {}", level));
    scene().addChild("Main Camera").add<Camera>();
    _editor = &scene().addChild("Board").add<MapEditor>(std::move(levels));
    // record() looks into _editor, so this can't come before the editor exists.
    record().mapResourse = std::make_shared<MapResourse>(readMapResourse(readData(record().resoursePath), record()));
    _editor->setMapEditor(level, *_editor->Root);
}

std::string Workbench::fileOf(std::string_view resourcePath) const
{
    return fmt::format("{}/{}.json", _dataFolder, resourcePath);
}

Data Workbench::readData(std::string_view resourcePath) const
{
    const std::string file = fileOf(resourcePath);
    return Data::parse(_unsaved.contains(file) ? _unsaved.at(file) : readFile(file), file);
}

Object& Workbench::tileOn(Cell cell) const
{
    for (const SpriteRenderer* tile : _editor->Root->getAll<SpriteRenderer>())
        if (tile->object().position == cellPosition(cell))
            return tile->object();
    throw std::invalid_argument(fmt::format("there is no tile on {},{}", cell.x, cell.y));
}

void Workbench::blank(Vec2i size)
{
    // The far corner stands for the size: a side of 0 gives -1 and is refused, and a side of
    // LARGEST_BOARD passes.
    requireOnBoard(size - 1);
    _editor->size = size;
    _editor->generate();
}

void Workbench::place(Cell cell, std::optional<int> tile)
{
    requireOnBoard(cell);
    const Frames& palette = _editor->gridSpr;
    // With two frames, cell 3,1 gets frame 0 and cell 4,1 frame 1. The cell is on the board by
    // now, so the sum can't be negative.
    const int index = tile.value_or((cell.x + cell.y) % palette.size());
    if (index < 0 || index >= palette.size())
        throw std::invalid_argument(fmt::format("this level's tiles are numbered 0 to {}", palette.size() - 1));
    _editor->addTile(cell, palette[index]);
    _editor->sort();
}

void Workbench::move(Cell from, Cell to)
{
    // Both cells are checked before the tile is touched, so a refused move leaves the board as it
    // was.
    requireOnBoard(to);
    Object& tile = tileOn(from);
    tile.setParent(*_editor->Root); // the latest child stays when two meet
    tile.position = cellPosition(to);
    _editor->sort();
}

void Workbench::remove(Cell cell)
{
    tileOn(cell).hide();
}

void Workbench::setStart(Cell cell)
{
    // Called for its exception alone: the hero has to start on a tile.
    tileOn(cell);
    _editor->eCurStartPos = cell;
}

void Workbench::preview(const std::string& pngFile)
{
    if (!_window)
        _window.emplace(platform::WindowOptions{_application.config.assetFolder, _application.config.screenSize, true});
    _editor->sort();
    _editor->generateEdgeEditor();
    _editor->frameBoard();
    Graphics& graphics = *(_application.graphics = &_window->renderer());
    _application.render();
    platform::writePng(pngFile, graphics.screenSize(), graphics.readPixels(nullptr));
}

void Workbench::save()
{
    _editor->save(_level);
    MapResourse resource;
    resource.copyFromMap(*_editor);
    const std::string recordFile = fileOf(fmt::format("levels/{}", _level));
    const std::string resourceFile = fileOf(record().resoursePath);
    // From here on readData() finds these texts, so the two reads below test what is about to be
    // written.
    _unsaved = {{recordFile, formatMapData(record())}, {resourceFile, formatMapResourse(resource, record())}};

    const LevelList reread = readLevelList([this](std::string_view path) { return readData(path); });
    readMapResourse(readData(record().resoursePath), reread.mapList[std::size_t(_level)]);

    // The two files describe the same cells, so they change together or not at all.
    const std::string oldRecord = readFile(recordFile);
    // The old record is in memory by now, so this write can be undone if the second one fails.
    writeFileAtomically(recordFile, _unsaved.at(recordFile));
    try {
        writeFileAtomically(resourceFile, _unsaved.at(resourceFile));
    } catch (const std::exception&) {
        writeFileAtomically(recordFile, oldRecord);
        throw;
    }
}
