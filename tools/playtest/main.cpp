/*
 * Turns the command line into PlaytestOptions, then feeds a script to one Playtest, line by line,
 * from a file or standard input. The first line that throws ends the run with a failing exit code.
 * Flags must be parsed before the Playtest is built, since it takes its options then.
 */
#include "engine/core/Log.h"
#include "platform/Desktop.h"
#include "playtest/Playtest.h"

#include <CLI/CLI.hpp>
#include <nlohmann/json.hpp>

namespace {

void describeFlags(CLI::App& flags, PlaytestOptions& options, std::string& script)
{
    // Both lambdas run during parse(), after this function has returned. They hold references to
    // the caller's options, which must therefore still exist at that point.
    const auto setSize = [&](const std::string& text) { options.size = platform::parseScreenSize(text); };
    const auto setLanguage = [&](const std::string& tag) { options.systemLanguage = platform::languageOfLocale(tag); };
    flags.add_option("--seed", options.seed, "The same seed and script give the same game")->capture_default_str();
    flags.add_option("--data-dir", options.dataFolder, "Saves and preferences; by default a fresh temporary folder");
    flags.add_option_function<std::string>("--size", setSize, "The screen; by default 540x960");
    flags.add_option("--now", options.now, "The local time at the first frame")->capture_default_str();
    flags.add_option_function<std::string>("--system-language", setLanguage, "By default English")
        ->check(CLI::IsMember({"en", "zh", "zh-Hant", "ja", "ko"}));
    flags.add_flag("--draw", options.draw, "Draw every frame off screen");
    flags.add_flag("--window", options.window, "Play in the real window, and hand it over at the script's end");
    flags.add_flag("--verbose", engine::logger().verbose, "Print the debug log");
    flags.add_option("script", script, "By default standard input")->check(CLI::ExistingFile);
}

bool play(Playtest& playtest, std::istream& script)
{
    int number = 1;
    for (std::string line; std::getline(script, line); ++number) {
        try {
            playtest.run(line);
        } catch (const std::exception& failure) {
            fmt::print(stderr, "line {}: {}: {}\n", number, line, failure.what());
            fmt::print(stderr, "{}\n", playtest.state().dump());
            return false;
        }
    }
    // Reached only when the whole script ran without a throw; a failed script returns earlier and
    // hands nothing over.
    playtest.handOver();
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    PlaytestOptions options;
    std::string script;
    CLI::App flags("Plays Starstep from a script; docs/playtest.md lists the commands.", "starstep-playtest");
    describeFlags(flags, options, script);

    try {
        flags.parse(argc, argv);
        std::ifstream file(script);
        // Without a script argument the file stream goes unused and std::cin is read instead, so
        // only a named file has to open.
        if (!script.empty() && !file)
            throw std::runtime_error("can't read " + script);
        Playtest playtest(options);
        return play(playtest, script.empty() ? std::cin : file) ? EXIT_SUCCESS : EXIT_FAILURE;
    } catch (const CLI::Success& help) {
        // Asking for help arrives as an exception too. It derives from std::exception, so this
        // handler must come first, or help would be printed as an error and exit with failure.
        return flags.exit(help);
    } catch (const std::exception& failure) {
        fmt::print(stderr, "starstep-playtest: {}\n", failure.what());
        return EXIT_FAILURE;
    }
}
