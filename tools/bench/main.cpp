/*
 * Runs each section in a forked child, then prints the figures beside their goals. The figures lie
 * in memory that parent and children share, so a child's results outlive it. The yardstick goes
 * first, since the goals for time and peak memory derive from what it measures on the same
 * machine. The sections follow one after another, and a failed one ends the run before the table
 * is printed.
 */
#include "Figures.h"

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using Section = void (*)(Figures&);

/// Start-up time and peak memory belong to a process, so each section gets its own.
void runApart(Section section, Figures& figures)
{
    const pid_t child = fork();
    if (child == 0) {
        try {
            section(figures);
        } catch (const std::exception& failure) {
            fmt::print(stderr, "starstep-bench: {}\n", failure.what());
            // _exit skips the exit handlers and unflushed output that the child has merely
            // inherited from its parent.
            _exit(EXIT_FAILURE);
        }
        _exit(EXIT_SUCCESS);
    }
    // A failed fork must be caught first, as waitpid(-1) would wait for any child. The status is 0
    // only after a normal exit with code 0, so a crash counts as a failure too.
    if (int status = 0; child < 0 || waitpid(child, &status, 0) < 0 || status != 0)
        throw std::runtime_error("a section failed");
}

void row(std::string_view figure, double measured, double goal, std::string_view unit, std::string_view note = {})
{
    // Reaching the goal exactly counts as met, which a goal of 0 depends on.
    fmt::print("{:<36}{:>9.4g} {:<3} goal {:<8.4g}{:<8}{}\n", figure, measured, unit, goal,
               measured <= goal ? "met" : "MISSED", note);
}

void print(const Figures& f)
{
    constexpr double FLAT = 5; // megabytes
    fmt::print("yardstick: {:.2f} ms a frame, {:.0f} ms to start, {:.0f} MB\n\n", f.yardstickFrame, f.yardstickStart,
               f.yardstickMemory);
    // With a yardstick of 2 ms a frame, the goals are 0.02 ms for a tick, 6 ms for a frame and 10
    // ms with the effect.
    row("tick, slowest level's median", f.tick.value, f.yardstickFrame / 100, "ms", f.tick.where);
    row("frame, busiest scene's median", f.frame.value, f.yardstickFrame * 3, "ms", f.frame.where);
    row("frame with the full-screen effect", f.effectFrame, f.yardstickFrame * 5, "ms");
    row("most draw calls", f.drawCalls.value, 20, "", f.drawCalls.where);
    row("quiet ticks that allocate", double(f.quietTicksThatAllocate), 0, "", fmt::format("of {}", f.quietTicks));
    row("start to first frame", f.start, f.yardstickStart * 2, "ms");
    row("peak memory", f.peakMemory, f.yardstickMemory + 150, "MB");
    row("growth over an endless hour", f.growthOverAnHour, FLAT, "MB");
    row("growth over 100 level loads", f.growthOverSceneChanges, FLAT, "MB");
    row("slowest frame at a boss's arrival", f.arrivalHitch.value, 3, "x", f.arrivalHitch.where);
    row("slowest frame at a death", f.deathHitch.value, 3, "x", f.deathHitch.where);
}

} // namespace

int main(int argc, char** argv)
{
    void* shared = mmap(nullptr, sizeof(Figures), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    if (shared == MAP_FAILED)
        return EXIT_FAILURE;
    // Figures has to hold its data in itself, as Worst does with its array: a string's heap memory
    // would stay behind in the child.
    Figures& figures = *new (shared) Figures;

    // The map sorts by name, and that is the order of the run whatever the command line says.
    // "frames" thus precedes "memory", which keeps the higher of the two peaks.
    const std::map<std::string, Section> SECTIONS = {{"start", measureStart},
                                                     {"ticks", measureTicks},
                                                     {"allocations", measureAllocations},
                                                     {"frames", measureFrames},
                                                     {"memory", measureMemory}};
    std::vector<std::string> chosen;
    CLI::App flags("Measures Starstep, off screen at 540x960, against a window that draws one texture.",
                   "starstep-bench");
    flags.add_flag("--quick", figures.quick, "Only a taste of each section; the figures mean nothing");
    flags.add_option("sections", chosen, "By default all; the figures of the others read 0")
        ->check(CLI::IsMember(SECTIONS));

    try {
        flags.parse(argc, argv);
        runApart(measureYardstick, figures); // once to fill the disk's and the driver's caches
        runApart(measureYardstick, figures);
        for (const auto& [name, section] : SECTIONS)
            if (chosen.empty() || std::ranges::count(chosen, name) > 0)
                runApart(section, figures);
        print(figures);
        return EXIT_SUCCESS;
    } catch (const CLI::Success& help) {
        // Help arrives as an exception that also derives from std::exception, so it has to be
        // caught first.
        return flags.exit(help);
    } catch (const std::exception& failure) {
        fmt::print(stderr, "starstep-bench: {}\n", failure.what());
        return EXIT_FAILURE;
    }
}
