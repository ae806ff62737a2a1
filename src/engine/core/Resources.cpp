/*
 * Keeps loaders by path, runs each on first use and stores what it made. A Request only notes its
 * frame and counts as done in a later one; the loading happens inside asset(), on the caller's
 * thread.
 */
#include "engine/core/Resources.h"

#include "engine/core/Time.h"

namespace engine {

Resources::Request::Request(std::string path) : _path(std::move(path)), _requestedAt(gameTime().frameCount) {}

bool Resources::Request::isDone() const
{
    return gameTime().frameCount > _requestedAt;
}

const std::any* Resources::Request::asset() const
{
    return resources().load(_path);
}

void Resources::define(std::string path, Loader loader)
{
    // The first definition of a path stays; later ones are ignored.
    _entries.try_emplace(std::move(path), Entry{std::move(loader), {}});
}

const std::any* Resources::load(std::string_view path)
{
    const auto found = _entries.find(path);
    if (found == _entries.end())
        return nullptr;
    Entry& entry = found->second;
    if (!entry.asset.has_value())
        entry.asset = entry.loader();
    return &entry.asset;
}

} // namespace engine
