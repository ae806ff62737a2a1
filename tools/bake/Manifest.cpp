/*
 * Keeps the job records as JSON between runs and makes the keys that show whether inputs have
 * changed.
 */
#include "Manifest.h"

#include <nlohmann/json.hpp>

namespace bake {

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Record, key, files, listings)

std::string keyOf(const std::string& inputs)
{
    return hashOf(BAKER_VERSION + inputs);
}

Manifest readManifest(const fs::path& file)
{
    if (!fs::exists(file))
        return {};
    try {
        return nlohmann::json::parse(readFile(file)).get<Manifest>();
    } catch (const nlohmann::json::exception&) {
        // An empty manifest merely makes each job run again.
        return {};
    }
}

std::string manifestText(const Manifest& manifest)
{
    return nlohmann::json(manifest).dump(1);
}

} // namespace bake
