/*
 * Reads whole files and replaces files so that a reader finds either the old bytes or the new
 * ones. Failures are thrown as exceptions that name the path.
 */
#include "engine/core/Files.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <memory>

namespace engine {
namespace {

struct CloseFile {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using File = std::unique_ptr<std::FILE, CloseFile>;

/// Makes a rename in the folder survive a power cut.
void syncFolder(const std::filesystem::path& folder)
{
    // A folder that can't be opened is passed over, since the file itself is already in place.
    if (const int descriptor = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY); descriptor >= 0) {
        ::fsync(descriptor);
        ::close(descriptor);
    }
}

} // namespace

std::string readFile(const std::string& path, std::size_t limit)
{
    const File file{std::fopen(path.c_str(), "rb")};
    std::string bytes;
    char chunk[16384];
    // A file that didn't open counts as 0 bytes and is reported after the loop.
    while (const std::size_t count = file ? std::fread(chunk, 1, sizeof chunk, file.get()) : 0) {
        bytes.append(chunk, count);
        // Checked per chunk, so an oversized file is abandoned at most one chunk past the limit.
        if (bytes.size() > limit)
            throw std::runtime_error(path + " is too large");
    }
    if (!file || std::ferror(file.get()))
        throw std::system_error(errno, std::generic_category(), "can't read " + path);
    return bytes;
}

void writeFileAtomically(const std::string& path, std::string_view bytes)
{
    const auto folder = std::filesystem::path(path).parent_path();
    std::error_code ignored; // opening the file reports it
    std::filesystem::create_directories(folder, ignored);

    const std::string temporary = path + ".tmp";
    const File file{std::fopen(temporary.c_str(), "wb")};
    // fwrite returns 0 for an empty item, hence the separate test. The sync comes before the
    // rename, so the final name never refers to unsynced bytes.
    const bool written = file && (bytes.empty() || std::fwrite(bytes.data(), bytes.size(), 1, file.get()) == 1) &&
                         std::fflush(file.get()) == 0 && ::fsync(::fileno(file.get())) == 0;
    if (!written || std::rename(temporary.c_str(), path.c_str()) != 0) {
        // Saved because unlink may overwrite errno.
        const int reason = errno;
        ::unlink(temporary.c_str());
        throw std::system_error(reason, std::generic_category(), "can't write " + path);
    }
    syncFolder(folder);
}

} // namespace engine
