/*
 * Builds the game with its surroundings and drives it frame by frame. The constructor settles the
 * data folder, then the window and the mixer, because the app's config takes pointers and a size
 * from them, and starts the game last. After that `run` hands each line to a command, which comes
 * back to `tick` to let time pass.
 */
#include "playtest/Playtest.h"

#include "engine/core/Log.h"
#include "platform/Desktop.h"
#include "platform/Png.h"
#include "platform/Window.h"
#include "platform/audio/Mixer.h"
#include "playtest/Commands.h"
#include "scenes/Scenes.h"

#include <filesystem>
#include <iostream>

namespace {

// The text must match to its last character, so "2026-03-05T10:00:00Z" is refused.
std::time_t parseLocalTime(const std::string& text)
{
    // -1 makes mktime work out whether summer time applies on that date; 0 would shift summer
    // times by an hour where it does.
    std::tm local{.tm_isdst = -1};
    const char* rest = strptime(text.c_str(), "%Y-%m-%dT%H:%M:%S", &local);
    if (!rest || *rest)
        throw std::invalid_argument(fmt::format("\"{}\" is not a time like 2026-03-05T10:00:00", text));
    return std::mktime(&local);
}

std::string makeTemporaryFolder()
{
    std::string path = std::filesystem::temp_directory_path() / "starstep-playtest-XXXXXX";
    // mkdtemp writes the unique name over the X's, so `path` names the new folder afterwards.
    if (!mkdtemp(path.data()))
        throw std::system_error(errno, std::generic_category(), "can't make " + path);
    return path;
}

} // namespace

// The path is empty when the caller chose the data folder, which must then survive. Errors are
// dropped because a destructor must not throw. `_temporary` is declared before the app, so the app
// is gone by the time its folder is deleted.
Playtest::TemporaryFolder::~TemporaryFolder()
{
    std::error_code ignored;
    if (!path.empty())
        std::filesystem::remove_all(path, ignored);
}

Playtest::Playtest(PlaytestOptions options) : output(&std::cout), _options(std::move(options))
{
    // The state's `errors` reads this counter, so it has to start from zero for each playtest.
    engine::logger().errorCount = 0;
    if (_options.dataFolder.empty())
        _options.dataFolder = _temporary.path = makeTemporaryFolder();
    if (_options.draw || _options.window)
        openWindow();
    if (_options.window)
        _mixer = platform::Mixer::open();
    // The app gets raw pointers to the renderer and the mixer. Both are declared before it in the
    // class and so outlive it.
    _application = std::make_unique<App>(AppConfig{.assetFolder = platform::findAssetFolder(),
                                                   .dataFolder = _options.dataFolder,
                                                   .picturesFolder = _options.dataFolder + "/Pictures",
                                                   .screenSize = _window ? _window->gameSize() : _options.size,
                                                   .seed = _options.seed,
                                                   .startDate = parseLocalTime(_options.now),
                                                   .systemLanguage = _options.systemLanguage,
                                                   .graphics = _window ? &_window->renderer() : nullptr,
                                                   .audio = _mixer.get()});
    startStarstep(*_application);
}

// Defined here because the header only declares Window and Mixer, and unique_ptr needs the whole
// type to delete them.
Playtest::~Playtest() = default;

void Playtest::openWindow()
{
    _window = std::make_unique<platform::Window>(
        platform::WindowOptions{platform::findAssetFolder(), _options.size, !_options.window});
}

void Playtest::run(std::string_view line)
{
    runCommand(*this, Arguments(line));
}

void Playtest::tick(int frames)
{
    for (int i = 0; i < frames; ++i) {
        _application->tick();
        if (afterTick)
            afterTick();
        if (_options.window) {
            _window->pollEvents(nullptr);
            // Ends a long script as soon as the person closes the window.
            if (_window->isClosed())
                throw PlaytestFailure("the window was closed");
        }
        if (_options.draw || _options.window)
            _window->show(*_application);
    }
}

void Playtest::saveShot(const std::string& path)
{
    // The window is kept for later shots. `tick` looks at the options and not at `_window`, so the
    // frames that follow still go undrawn.
    if (!_window)
        openWindow();
    // The game has graphics only for this one picture, so that a shot changes nothing in what follows.
    platform::Renderer& renderer = _window->renderer();
    Graphics* const before = std::exchange(_application->graphics, &renderer);
    _application->render();
    _application->graphics = before;
    platform::writePng(path, renderer.screenSize(), renderer.readPixels(nullptr));
}

void Playtest::handOver()
{
    if (_options.window)
        _window->run(*_application);
}
