#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace bake {

namespace fs = std::filesystem;

/// A fault that is shown as one line, starting with the file to blame.
struct Error : std::runtime_error {
    Error(const fs::path& file, const std::string& problem) : std::runtime_error(file.string() + ": " + problem) {}
};

std::string readFile(const fs::path& file);

/// Replaces the file in one step, making its folder if need be.
void writeFile(const fs::path& file, std::string_view bytes);

/// The visible files in a folder and below, sorted; none if the folder is missing. An empty extension matches all.
std::vector<fs::path> filesUnder(const fs::path& folder, std::string_view extension = {});

std::string hashOf(std::string_view bytes);

/// A temporary folder that goes away with its contents.
class ScratchFolder {
public:
    ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    ~ScratchFolder();

    std::string file(std::string_view name) const { return _path / name; }

private:
    fs::path _path;
};

} // namespace bake
