/*
 * Gives tests their folder paths and temporary folders.
 */
#include "support/Folders.h"

#include <cstdlib>
#include <filesystem>

std::string buildFolder()
{
    return BUILD_FOLDER;
}

std::string sourceFolder()
{
    return SOURCE_FOLDER;
}

TempFolder::TempFolder() : _path(std::filesystem::temp_directory_path() / "starstep-test-XXXXXX")
{
    // mkdtemp() replaces the six X's in place, so _path then holds the real name.
    if (!mkdtemp(_path.data()))
        throw std::system_error(errno, std::generic_category(), _path);
}

TempFolder::~TempFolder()
{
    std::error_code ignored;
    std::filesystem::remove_all(_path, ignored);
}
