#pragma once

#include "engine/core/App.h"

#include <nlohmann/json_fwd.hpp>

#include <iosfwd>

class Condition;

namespace platform {
class Mixer;
class Window;
} // namespace platform

/// A line of a script failed, or was not understood.
struct PlaytestFailure : std::runtime_error {
    using std::runtime_error::runtime_error;
};

struct PlaytestOptions {
    std::uint64_t seed = 1;
    std::string dataFolder; ///< When empty, a temporary folder that ends with the playtest.
    engine::Vec2i size{540, 960};
    std::string now = "2026-03-05T10:00:00"; ///< The local time at the first frame.
    engine::SystemLanguage systemLanguage = engine::SystemLanguage::English;
    bool draw = false;   ///< Draws every frame off screen.
    bool window = false; ///< Draws every frame in the real window, with sound.
};

/// The real game, played by a script or a test as fast as it can run. Unless it is asked to draw, it touches no
/// device and starts no thread, so its process can be forked. docs/playtest.md lists the commands.
class Playtest {
public:
    /// The game boots in the first frame.
    explicit Playtest(PlaytestOptions options = {});
    Playtest(const Playtest&) = delete;
    ~Playtest();

    /// Runs one line of a script. Throws PlaytestFailure, or whatever the game throws.
    void run(std::string_view line);
    void tick(int frames = 1);
    /// All of it, or just one key, which is much cheaper.
    nlohmann::ordered_json state(std::string_view onlyKey = {}) const;
    bool holds(const Condition& condition) const;
    /// Whether a condition such as "scene == home" is true now.
    bool holds(std::string_view condition) const;
    void saveShot(const std::string& path);
    /// Lets the person at the keys play on until the window is closed, if there is one.
    void handOver();

    engine::App& application() const { return *_application; }

    engine::Action afterTick; ///< Runs after every frame, before it is drawn.
    std::ostream* output;     ///< Where `state` prints: standard output at first.

private:
    struct TemporaryFolder {
        std::string path;
        ~TemporaryFolder();
    };

    void openWindow();

    PlaytestOptions _options;
    TemporaryFolder _temporary;
    std::unique_ptr<platform::Window> _window;
    std::unique_ptr<platform::Mixer> _mixer;
    std::unique_ptr<engine::App> _application;
};
