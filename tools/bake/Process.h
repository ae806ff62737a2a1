#pragma once

#include "Files.h"

namespace bake {

/// Runs a program, without a shell, and returns what it printed. A failure is blamed on `source`.
std::string runProgram(std::vector<std::string> arguments, const fs::path& source);

/// The first line that contains `word`, or nothing.
std::string lineWith(const std::string& text, std::string_view word);

} // namespace bake
