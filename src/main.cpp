/*
 * Turns the command line into a running game. The flags are parsed before anything is opened, so a
 * request for help or a bad flag never brings up a window. After that, play builds the window, the
 * mixer and the application on top of them, and runs until the window closes. Failures arrive in
 * main as exceptions and become a message and an exit code.
 */
#include "engine/core/Log.h"
#include "platform/Desktop.h"
#include "platform/Window.h"
#include "platform/audio/Mixer.h"
#include "scenes/Scenes.h"
#include "services/WebPage.h"

#include <CLI/CLI.hpp>

#include <random>

namespace {

void play(std::optional<engine::Vec2i> size, const std::string& dataFolder)
{
    const std::string assetFolder = platform::findAssetFolder();
    // The application holds plain pointers to the renderer and the mixer. Declared after both, it
    // is destroyed before them.
    platform::Window window({.assetFolder = assetFolder, .size = size});
    const auto mixer = platform::Mixer::open();
    engine::App application({.assetFolder = assetFolder,
                             .dataFolder = dataFolder,
                             .picturesFolder = platform::userPicturesFolder(),
                             .screenSize = window.gameSize(),
                             .seed = std::random_device{}(),
                             .systemLanguage = platform::systemLanguage(),
                             .graphics = &window.renderer(),
                             .audio = mixer.get()});
    application.service<Browser>().open = platform::openInBrowser;
    startStarstep(application);
    window.run(application);
}

} // namespace

int main(int argc, char** argv)
{
    std::optional<engine::Vec2i> size;
    std::string dataFolder = platform::userDataFolder();

    CLI::App flags("Starstep: hop, eat stars, dodge everything else.", "starstep");
    // parseScreenSize throws out of parse for a bad size, and the last handler below prints its
    // message.
    flags
        .add_option_function<std::string>(
            "--size", [&](const std::string& text) { size = platform::parseScreenSize(text); },
            "The window's size, such as 540x960; by default it fits the display")
        ->type_name("WxH");
    // The folder's present value becomes the default shown in the help, so it must be filled in by
    // now.
    flags.add_option("--data-dir", dataFolder, "Where saves and preferences are kept")
        ->type_name("DIR")
        ->capture_default_str();
    flags.add_flag("--verbose", engine::logger().verbose, "Print the debug log");
    flags.set_version_flag("--version", "Starstep " STARSTEP_VERSION);

    try {
        flags.parse(argc, argv);
        // Only the flag can leave this empty, as the default ends in "/starstep".
        if (dataFolder.empty())
            throw std::invalid_argument("--data-dir needs a folder");
        play(size, dataFolder);
        return EXIT_SUCCESS;
    } catch (const CLI::Success& helpOrVersion) {
        // CLI11 reports help and version by throwing. These are std::exceptions too, so this
        // handler has to come first.
        return flags.exit(helpOrVersion);
    } catch (const std::exception& failure) {
        fmt::print(stderr, "starstep: {}\n", failure.what());
        return EXIT_FAILURE;
    }
}
