#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

/// The whole file. Throws std::runtime_error, naming the file, when it can't be read or is longer than `limit`.
std::string readFile(const std::string& path, std::size_t limit = 64 << 20);

/// Replaces the file, or leaves it whole: the bytes go to a temporary file, which is synced and renamed. Missing
/// folders are made. Throws std::runtime_error, naming the file.
void writeFileAtomically(const std::string& path, std::string_view bytes);

} // namespace engine
