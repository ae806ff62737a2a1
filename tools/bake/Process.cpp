/*
 * Runs a child program with no input and with its output and errors collected in one scratch file.
 * The file is read after the child ends, and serves either as the result or as the place to look
 * for a reason to report.
 */
#include "Process.h"

#include <cstring>
#include <fcntl.h>
#include <fmt/format.h>
#include <spawn.h>
#include <sstream>
#include <sys/wait.h>
#include <unistd.h>

namespace bake {

std::string runProgram(std::vector<std::string> arguments, const fs::path& source)
{
    // These pointers lead into `arguments`, which must stay unchanged until the spawn. Its first
    // element is the program's name.
    std::vector<char*> argv;
    for (std::string& argument : arguments)
        argv.push_back(argument.data());
    argv.push_back(nullptr);

    const ScratchFolder scratch;
    const std::string log = scratch.file("log");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, log.c_str(), O_WRONLY | O_CREAT, 0600);
    // This must follow the opening of the log, so that both streams share one file and one
    // position in it.
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    pid_t child = 0;
    const int failure = posix_spawnp(&child, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (failure)
        throw Error(source, fmt::format("cannot run {}: {}", argv[0], std::strerror(failure)));

    // Stays nonzero if waiting itself fails, so that this counts as a failure too.
    int status = -1;
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    const std::string printed = readFile(log);
    if (status == 0)
        return printed;
    std::string reason;
    // The likeliest line wins: "rror" matches both "Error" and "error", and the empty word matches
    // the first line that isn't blank.
    for (const char* word : {"FAIL", "rror", ""})
        if (reason.empty())
            reason = lineWith(printed, word);
    throw Error(source, fmt::format("{} failed: {}", argv[0], reason));
}

std::string lineWith(const std::string& text, std::string_view word)
{
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);)
        if (!line.empty() && line.find(word) != std::string::npos)
            return line;
    return {};
}

} // namespace bake
