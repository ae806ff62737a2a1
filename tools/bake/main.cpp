/*
 * Reads the command line and runs one of three jobs: baking everything, drawing a contact sheet or
 * writing one sprite. The options fill plain variables that the subcommands share, which works
 * because only one subcommand can be chosen. Errors thrown by the job end up here as one printed
 * message and a failing exit code.
 */
#include "Job.h"
#include "Previews.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>

int main(int argc, char** argv)
{
    CLI::App app("Turns Starstep's asset sources into what the game loads.");
    // Exactly one subcommand is required, so the last branch below can only mean "sprite".
    app.require_subcommand(1);
    std::string root, output, spritePath;
    std::vector<std::string> sources;
    double zoom = 2;
    int size = 256;

    CLI::App* all = app.add_subcommand("all", "Bake whatever has changed");
    all->add_option("assets", root, "The folder of sources")->required()->check(CLI::ExistingDirectory);
    all->add_option("output", output, "The folder to bring up to date")->required();

    CLI::App* sheet = app.add_subcommand("sheet", "Draw a labelled contact sheet");
    sheet->add_option("sources", sources, "Folders of art or SVG files")->required()->check(CLI::ExistingPath);
    sheet->add_option("-o,--output", output, "The PNG file to write")->required();
    sheet->add_option("--zoom", zoom, "Pixels to a unit")->check(CLI::Range(0.05, 64.0))->capture_default_str();

    CLI::App* sprite = app.add_subcommand("sprite", "Write one sprite as a square PNG");
    sprite->add_option("art", root, "The root folder of the art")->required()->check(CLI::ExistingDirectory);
    sprite->add_option("path", spritePath, "The sprite, such as roles/pip/idle-0")->required();
    sprite->add_option("-o,--output", output, "The PNG file to write")->required();
    sprite->add_option("--size", size, "The side in pixels")->check(CLI::Range(1, 8192))->capture_default_str();

    // On a bad command line or a request for help, this macro prints the text and returns from
    // main.
    CLI11_PARSE(app, argc, argv);
    try {
        // A subcommand tests as true if it was given. A false result from bakeAll becomes a
        // failing exit code without a message from here.
        if (*all)
            return bake::bakeAll(bake::fs::canonical(root), output) ? EXIT_SUCCESS : EXIT_FAILURE;
        if (*sheet)
            bake::writeContactSheet({sources.begin(), sources.end()}, zoom, output);
        else
            bake::writeSprite(bake::fs::canonical(root), spritePath, size, output);
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return EXIT_FAILURE;
    }
}
