#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/render/Sprite.h"

#include <deque>
#include <map>
#include <stdexcept>

namespace engine {

/// A baked file, sprite or clip is missing or damaged.
struct AssetError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// The catalogue of the baked folder. Pixels and samples are loaded by the platform, when they are first needed.
class Assets {
public:
    explicit Assets(std::string folder);

    /// The full path of a baked file.
    std::string path(std::string_view file) const;
    const Sprite* findSprite(std::string_view name) const;
    Frames findFrames(std::string_view name) const;
    const AudioClip* findClip(std::string_view name) const;

    /// Loads an art folder's atlas now, so that its first sprite causes no hitch.
    void preload(std::string_view folder);
    /// The same for a folder of sounds, such as "hero", and for a shader.
    void preloadSounds(std::string_view folder) const;
    /// One sound or tune, if there is one. A tune is opened ahead, so that it starts at once.
    void preloadSound(const AudioClip* clip) const;
    void preloadShader(std::string name);
    /// Frees the atlases that were neither drawn nor preloaded just now.
    void releaseUnused();

private:
    struct Page {
        std::string folder;
        Texture texture;
    };

    void readArt();
    void readClips();

    std::string _folder;
    std::deque<Page> _pages;
    std::map<std::string, Sprite, std::less<>> _sprites;
    mutable std::map<std::string, Frames, std::less<>> _frames;
    std::map<std::string, AudioClip, std::less<>> _clips;
};

Assets& assets();

} // namespace engine
