/*
 * Reads two text indexes when constructed and answers lookups by name from the maps they fill.
 * Sprites point at the texture of their page, whose native part can come and go while the record
 * stays. The find functions return null or an empty list for an unknown name, while the free
 * functions at the end throw AssetError.
 */
#include "engine/core/Assets.h"

#include "engine/audio/AudioDevice.h"
#include "engine/core/App.h"
#include "engine/core/Files.h"
#include "engine/render/Graphics.h"

#include <fmt/core.h>

#include <algorithm>
#include <sstream>

namespace engine {
namespace {

/// Reads `x y width height` with y down, as art is drawn, into a rectangle with y up.
Rect readBox(std::istream& in)
{
    float x = 0, y = 0, width = 0, height = 0;
    in >> x >> y >> width >> height;
    // The box 10 20 30 40 becomes the corners (10, -60) and (40, -20).
    return {{x, -y - height}, {x + width, -y}};
}

Sprite readSprite(std::istream& in, Texture& page)
{
    Sprite sprite;
    Vec2 corner{0}, extent{0};
    in >> sprite.name >> corner.x >> corner.y >> extent.x >> extent.y;
    // The pointer stays good because pages live in a deque, which doesn't move its elements when
    // it grows at the end.
    sprite.texture = &page;
    // The rectangle's lower corner takes the larger y of the page, because pages count y
    // downwards. A 64 by 32 sprite at 0 0 on a 256 by 128 page gets (0, 0.25) and (0.25, 0).
    sprite.uv = {Vec2{corner.x, corner.y + extent.y} / Vec2{page.size},
                 Vec2{corner.x + extent.x, corner.y} / Vec2{page.size}};
    sprite.box = readBox(in);
    sprite.trimmed = readBox(in);
    in >> sprite.borderMin.x >> sprite.borderMax.y >> sprite.borderMax.x >> sprite.borderMin.y >> sprite.opaque;
    return sprite;
}

template <class T>
T required(T found, const char* kind, std::string_view name)
{
    // Works for pointers and for plain conditions, since it only tests whether the value is true.
    if (!found)
        throw AssetError(fmt::format("missing {} \"{}\"", kind, name));
    return found;
}

} // namespace

Assets::Assets(std::string folder) : _folder(std::move(folder))
{
    readArt();
    readClips();
}

std::string Assets::path(std::string_view file) const
{
    return fmt::format("{}/{}", _folder, file);
}

void Assets::readArt()
{
    const std::string index = path("art/index.txt");
    std::istringstream in(readFile(index));
    for (std::string kind; in >> kind;) {
        if (kind == "page") {
            Page& page = _pages.emplace_back();
            in >> page.texture.file >> page.folder >> page.texture.size.x >> page.texture.size.y;
            page.texture.file = path(page.texture.file);
        } else if (kind == "sprite" && !_pages.empty()) {
            const Sprite read = readSprite(in, _pages.back().texture);
            // When a name occurs twice, the first sprite is kept.
            _sprites.emplace(read.name, read);
        } else {
            // An unknown kind, or a sprite before the first page, takes the same way out as a
            // value that can't be read.
            in.setstate(std::ios::failbit);
        }
        // Tested after each record, because the loop condition alone would take a failed read for
        // the end of the file.
        if (!in)
            throw AssetError(index + " is damaged");
    }
}

void Assets::readClips()
{
    std::istringstream in(readFile(path("clips.txt")));
    for (AudioClip read; in >> read.name >> read.length;) {
        // The name doubles as the path: audio/hero/jump is the file audio/hero/jump.ogg in the
        // asset folder.
        read.file = path(read.name + ".ogg");
        _clips.emplace(read.name, read);
    }
}

const Sprite* Assets::findSprite(std::string_view name) const
{
    const auto found = _sprites.find(name);
    return found == _sprites.end() ? nullptr : &found->second;
}

Frames Assets::findFrames(std::string_view name) const
{
    // Empty results are remembered too, so an unknown name is searched for only once.
    if (const auto found = _frames.find(name); found != _frames.end())
        return found->second;
    std::vector<const Sprite*> list;
    // The list's size is the next number to look for, so frames count from 0 and end at the first
    // gap: run-0, run-1 and run-3 give two frames.
    while (const Sprite* next = findSprite(fmt::format("{}-{}", name, list.size())))
        list.push_back(next);
    // A sprite with the plain name serves as a single frame, but only when there are no numbered
    // ones.
    if (const Sprite* still = findSprite(name); still && list.empty())
        list.push_back(still);
    return _frames.emplace(name, Frames{std::move(list)}).first->second;
}

const AudioClip* Assets::findClip(std::string_view name) const
{
    const auto found = _clips.find(name);
    return found == _clips.end() ? nullptr : &found->second;
}

void Assets::preload(std::string_view folder)
{
    for (Page& page : _pages) {
        if (page.folder != folder)
            continue;
        // The stamp protects the page from releaseUnused for the next ticks, even if nothing draws
        // it yet.
        page.texture.lastUsed = gameTime().frameCount;
        if (app().graphics)
            app().graphics->upload(page.texture);
    }
}

void Assets::preloadSounds(std::string_view folder) const
{
    // The closing slash keeps "hero" from also matching a folder named "heroes".
    const std::string prefix = fmt::format("audio/{}/", folder);
    for (const auto& [name, sound] : _clips)
        if (app().audio && name.starts_with(prefix))
            app().audio->preload(sound);
}

void Assets::preloadSound(const AudioClip* clip) const
{
    if (clip && app().audio)
        app().audio->preload(*clip);
}

void Assets::preloadShader(std::string name)
{
    // The warming draw needs a texture that is already loaded. Without one this does nothing, so
    // preload an art folder first.
    const auto loaded = std::ranges::find_if(_pages, [](const Page& page) { return page.texture.native != nullptr; });
    if (!app().graphics || loaded == _pages.end())
        return;
    // Drivers finish compiling only at the first draw. The frame that follows covers this one.
    const Material material(std::move(name));
    // A tiny quad is enough to make the driver use the shader, and passing no clear colour goes
    // with drawing just this speck.
    const Quad speck{{{{0, 0}, {0.01f, 0}, {0.01f, 0.01f}, {0, 0.01f}}}, {}, WHITE, &loaded->texture, &material};
    app().graphics->draw({speck}, {}, std::nullopt, nullptr);
}

void Assets::releaseUnused()
{
    constexpr int RECENT_TICKS = 10; // the window may run several ticks between two pictures
    // In frame 100 a page last used in frame 90 stays and one from 89 goes. Only the native part
    // is dropped, so sprites keep valid pointers.
    for (Page& page : _pages)
        if (page.texture.lastUsed < gameTime().frameCount - RECENT_TICKS)
            page.texture.native.reset();
}

const Sprite* sprite(std::string_view name)
{
    return required(assets().findSprite(name), "sprite", name);
}

Frames frames(std::string_view name)
{
    Frames found = assets().findFrames(name);
    // An empty list counts as missing, so callers can rely on at least one frame.
    required(!found.empty(), "animation", name);
    return found;
}

const AudioClip* clip(std::string_view name)
{
    return required(assets().findClip(name), "sound", name);
}

} // namespace engine
