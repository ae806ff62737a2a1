#pragma once

#include "services/DataOnDisk.h"

#include <optional>
#include <string>

/// The save file and its safety net. The previous good save is kept as NAME.bak, and a save that can't be read is
/// kept as NAME.damaged-N. Failures are logged, never thrown.
class SaveFile {
public:
    explicit SaveFile(std::string path) : _path(std::move(path)) {}

    /// The saved record, or the previous one if that is damaged. Nothing means that a new record is needed.
    std::optional<DataOnDisk> load();
    /// A write that fails leaves the old file whole.
    void store(const DataOnDisk& record);

private:
    std::string backupPath() const { return _path + ".bak"; }
    std::optional<DataOnDisk> recover(std::string_view problem);
    void setAside();

    std::string _path;
    std::optional<DataOnDisk> _stored; ///< What the file holds.
    bool _damaged = false;             ///< The file has yet to be set aside.
};
