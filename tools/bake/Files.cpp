/*
 * Gives the baker its file access, hashing and temporary folders. Files are written as a draft and
 * then renamed, so a failed write leaves the old version in place, and listings are sorted so that
 * what is built from them comes out the same each time.
 */
#include "Files.h"

#include <algorithm>
#include <fmt/format.h>
#include <fstream>
#include <openssl/sha.h>
#include <sstream>
#include <unistd.h>

namespace bake {

std::string readFile(const fs::path& file)
{
    std::ifstream stream(file, std::ios::binary);
    if (!stream)
        throw Error(file, "cannot be read");
    std::ostringstream bytes;
    bytes << stream.rdbuf();
    return std::move(bytes).str();
}

void writeFile(const fs::path& file, std::string_view bytes)
{
    // A bare file name has an empty parent path, so it is made absolute first.
    fs::create_directories(fs::absolute(file).parent_path());
    // The draft lies beside its target, since a rename replaces in one step only within a file
    // system. The process id keeps two bakers apart, but threads of one process must not write the
    // same file at once.
    const fs::path draft = fmt::format("{}.{}.tmp", file.string(), getpid());
    std::ofstream stream(draft, std::ios::binary);
    stream << bytes;
    // Closing flushes the last bytes, so only after it does the stream's state tell whether all
    // were written.
    stream.close();
    if (!stream) {
        fs::remove(draft);
        throw Error(file, "cannot be written");
    }
    fs::rename(draft, file);
}

std::vector<fs::path> filesUnder(const fs::path& folder, std::string_view extension)
{
    std::vector<fs::path> files;
    if (!fs::is_directory(folder))
        return files;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        const bool hidden = entry.path().filename().string().starts_with('.');
        if (entry.is_regular_file() && !hidden && (extension.empty() || entry.path().extension() == extension))
            files.push_back(entry.path());
    }
    std::ranges::sort(files);
    return files;
}

std::string hashOf(std::string_view bytes)
{
    unsigned char digest[SHA256_DIGEST_LENGTH];
    SHA256(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), digest);
    return fmt::format("{:02x}", fmt::join(digest, ""));
}

ScratchFolder::ScratchFolder()
{
    // mkdtemp replaces the X's in place, so the string then holds the real path.
    std::string pattern = fs::temp_directory_path() / "starstep-bake-XXXXXX";
    if (!mkdtemp(pattern.data()))
        throw Error(pattern, "cannot be made");
    _path = pattern;
}

ScratchFolder::~ScratchFolder()
{
    // The overload with an error code does not report failures by throwing, which would end the
    // program in a destructor.
    std::error_code ignored;
    fs::remove_all(_path, ignored);
}

} // namespace bake
