#pragma once

#include "Files.h"

#include <map>

namespace bake {

/// What a job left in the output folder when it last ran.
struct Record {
    std::string key;
    std::vector<std::string> files;
    std::map<std::string, std::string> listings;
};

/// Records by job name.
using Manifest = std::map<std::string, Record>;

/// Identifies a job's inputs together with this version of the baker.
std::string keyOf(const std::string& inputs);

/// A missing or damaged manifest reads as empty.
Manifest readManifest(const fs::path& file);
std::string manifestText(const Manifest& manifest);

} // namespace bake
