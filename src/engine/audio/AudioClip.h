#pragma once

#include <string>

namespace engine {

struct AudioClip {
    std::string name; ///< As it is looked up: "music/menu", "audio/hero/step".
    std::string file;
    float length = 0; ///< Seconds.
};

/// Throws AssetError when there is no such clip.
const AudioClip* clip(std::string_view name);

} // namespace engine
