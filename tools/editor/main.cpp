/*
 * Turns the command line into calls on one Workbench. The words after the level form a small
 * program that runSteps() reads from left to right, each step taking as many words as it needs.
 * Edits and previews happen at once, while a save is put off until every step has worked. The
 * first failure ends the run with its message.
 */
#include "Workbench.h"

#include <CLI/CLI.hpp>

namespace {

// Shown under the help text; a step added to runSteps() needs its line here.
constexpr const char* STEPS = R"(Steps, carried out in order. A cell is X,Y with 0,0 at the bottom left.
  blank COLUMNSxROWS   start from a full board of that size
  place CELL[:TILE]    put a tile there; TILE is a frame of the level's palette
  move CELL CELL       move a tile, replacing any that is there
  remove CELL          leave a hole
  start CELL           where the hero starts
  preview FILE.png     draw the board with its outline
  save                 write the level's two files, once all steps have worked)";

Vec2i readPair(const std::string& word, char separator)
{
    Vec2i pair{0};
    char found = 0;
    std::istringstream in(word);
    // eof() holds once the second number has reached the end of the word, so "4,3" passes and
    // "4,3x" doesn't. Negative numbers pass here and are left to the workbench to judge.
    if (!(in >> pair.x >> found >> pair.y) || found != separator || !in.eof())
        throw std::invalid_argument(fmt::format("\"{}\" should be two numbers, like 4{}3", word, separator));
    return pair;
}

void place(Workbench& bench, const std::string& word)
{
    const std::size_t colon = word.find(':');
    std::optional<int> tile;
    // emplace() fills the optional for the parser to write into. "4,3:1" gives tile 1, while "4,3"
    // leaves it empty for the chequerboard.
    if (colon != std::string::npos && !CLI::detail::lexical_cast(word.substr(colon + 1), tile.emplace()))
        throw std::invalid_argument(fmt::format("\"{}\" should be like 4,3:1", word));
    bench.place(readPair(word.substr(0, colon), ','), tile);
}

void runSteps(Workbench& bench, const std::vector<std::string>& words)
{
    bool saves = false;
    for (auto at = words.begin(); at != words.end();) {
        const std::string& step = *at++;
        const auto next = [&]() -> const std::string& {
            if (at == words.end())
                throw std::invalid_argument(fmt::format("\"{}\" needs more after it", step));
            return *at++;
        };
        if (step == "blank") {
            bench.blank(readPair(next(), 'x'));
        } else if (step == "place") {
            place(bench, next());
        } else if (step == "move") {
            // Read ahead of the call, because C++ doesn't fix the order in which arguments are
            // evaluated and each next() moves on by a word.
            const Cell from = readPair(next(), ',');
            bench.move(from, readPair(next(), ','));
        } else if (step == "remove") {
            bench.remove(readPair(next(), ','));
        } else if (step == "start") {
            bench.setStart(readPair(next(), ','));
        } else if (step == "preview") {
            bench.preview(next());
        } else if (step == "save") {
            // A save in the middle therefore also writes the result of later steps, and two saves
            // write once.
            saves = true;
        } else {
            throw std::invalid_argument(fmt::format("there is no step \"{}\"", step));
        }
    }
    if (saves)
        bench.save();
}

} // namespace

int main(int argc, char** argv)
{
    std::string dataFolder = "assets/data";
    int level = 0;
    std::vector<std::string> steps;
    CLI::App flags("Edits the board of a Starstep level.", "starstep-editor");
    flags.add_option("--data", dataFolder, "The folder of the data files")->capture_default_str();
    flags.add_option("level", level, "The level's index")->required();
    flags.add_option("steps", steps, "See below")->required();
    flags.footer(STEPS);

    try {
        flags.parse(argc, argv);
        Workbench bench(dataFolder, level);
        runSteps(bench, steps);
        return EXIT_SUCCESS;
    } catch (const CLI::Success& help) {
        return flags.exit(help);
    } catch (const std::exception& failure) {
        fmt::print(stderr, "starstep-editor: {}\n", failure.what());
        return EXIT_FAILURE;
    }
}
