/*
 * Runs a command with no input, gathers its two output streams through files in a temporary folder
 * and turns its wait status into one number.
 */
#include "support/Shell.h"

#include "engine/core/Files.h"
#include "support/Folders.h"

#include <fmt/core.h>
#include <sys/wait.h>

ShellResult runShell(const std::string& command)
{
    const TempFolder folder;
    const std::string out = folder / "out", err = folder / "err";
    // The parentheses make the redirections cover all of a command such as `cd x; y`.
    const int status = std::system(fmt::format("({}) </dev/null >'{}' 2>'{}'", command, out, err).c_str());
    return {WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status), engine::readFile(out),
            engine::readFile(err)};
}
