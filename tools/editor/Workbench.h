#pragma once

#include "board/editor/MapEditor.h"
#include "engine/core/App.h"
#include "platform/Window.h"

/// One level, open for editing. Every operation throws std::exception when it is refused, and then changes nothing.
class Workbench {
public:
    /// `dataFolder` holds levels.json, levels/ and MapResource/.
    Workbench(std::string dataFolder, int level);

    void blank(Vec2i size);
    /// `tile` is a frame of the level's palette; without one, the palette is laid out as a chequerboard.
    void place(Cell cell, std::optional<int> tile);
    void move(Cell from, Cell to);
    void remove(Cell cell);
    void setStart(Cell cell);

    void preview(const std::string& pngFile);
    /// Refuses a level that the game would not load.
    void save();

private:
    std::string fileOf(std::string_view resourcePath) const;
    Data readData(std::string_view resourcePath) const;
    Object& tileOn(Cell cell) const;
    MapData& record() const { return _editor->mapList[std::size_t(_level)]; }

    std::string _dataFolder;
    int _level;
    std::map<std::string, std::string> _unsaved; ///< By file: texts that count instead of what is on disk.
    std::optional<platform::Window> _window;
    App _application;
    MapEditor* _editor = nullptr;
};
