#pragma once

#include "Files.h"

#include <functional>
#include <map>

namespace bake {

/// What a job makes. All paths are relative to the output folder.
struct Product {
    std::map<std::string, std::string> files;    ///< Whole files.
    std::map<std::string, std::string> listings; ///< This job's lines of files that many jobs share.
};

/// A piece of work that is done again only when its inputs change.
struct Job {
    std::string name;
    fs::path source;    ///< What to blame for a failure.
    std::string inputs; ///< Everything that the product depends on; no absolute paths.
    std::function<Product()> make;
};

using Jobs = std::vector<Job>;

inline constexpr const char* SPRITE_INDEX = "art/index.txt";
inline constexpr const char* CLIP_INDEX = "clips.txt";

void addAtlasJobs(Jobs& jobs, const fs::path& assets);
void addAudioJobs(Jobs& jobs, const fs::path& assets);
void addFontJobs(Jobs& jobs, const fs::path& assets);

/// Brings `output` up to date with `assets`. Reports each bad source, and returns whether there were none.
bool bakeAll(const fs::path& assets, const fs::path& output);

} // namespace bake
