#include "services/SaveFile.h"

#include "engine/core/Log.h"
#include "services/IOHelper.h"

#include <filesystem>
#include <utility>

namespace fs = std::filesystem;

std::optional<DataOnDisk> SaveFile::load()
{
    try {
        if (fs::exists(_path))
            _stored = IOHelper::GetData(_path);
        return _stored;
    } catch (const std::runtime_error& error) {
        return recover(error.what());
    }
}

std::optional<DataOnDisk> SaveFile::recover(std::string_view problem)
{
    _damaged = true;
    std::optional<DataOnDisk> previous;
    try {
        previous = IOHelper::GetData(backupPath());
    } catch (const std::runtime_error&) { // the one error below tells the outcome
    }
    engine::logError("the save {} can't be read ({}); it is set aside, and the game goes on from {}", _path, problem,
                     previous ? "the previous save" : "a new record");
    if (previous)
        store(*previous);
    return previous;
}

void SaveFile::setAside()
{
    std::string aside;
    for (int number = 1; aside.empty() || fs::exists(aside); ++number)
        aside = fmt::format("{}.damaged-{}", _path, number);
    // A second name rather than a move, where that is possible: if the game stopped right after a move, the next
    // start would find no save and begin a new record.
    std::error_code unlinkable;
    fs::create_hard_link(_path, aside, unlinkable);
    if (unlinkable && fs::exists(_path))
        fs::rename(_path, aside);
    _damaged = false;
}

void SaveFile::store(const DataOnDisk& record)
{
    try {
        if (_damaged)
            setAside();
        IOHelper::SetData(_path, record);
        if (const auto previous = std::exchange(_stored, record); previous && previous != record)
            IOHelper::SetData(backupPath(), *previous);
    } catch (const std::runtime_error& error) {
        engine::logError("saving failed: {}", error.what());
    }
}
