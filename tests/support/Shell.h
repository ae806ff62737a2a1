#pragma once

#include <string>

struct ShellResult {
    int exitCode; ///< 128 and up for a signal.
    std::string out;
    std::string err;
};

ShellResult runShell(const std::string& command);
