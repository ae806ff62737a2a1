/*
 * Turns each folder of SVG sheets into packed PNG pages, plus the lines that describe them in the
 * sprite index. addAtlasJobs only hashes the sheets and queues one job per folder; the drawing
 * waits until the job's make function calls bakeAtlas. That reads the sheets, checks the names,
 * renders in parallel and packs the results. Sprites, pictures and covered boxes share one
 * numbering, which the packer's places refer back to.
 */
#include "Job.h"
#include "Packing.h"
#include "Parallel.h"
#include "Sheet.h"

#include <algorithm>
#include <fmt/format.h>
#include <set>

namespace bake {
namespace {

/// In a run of ids that starts with "-0", every other frame needs the one before it.
void checkFrame(const Sprite& sprite, const std::map<std::string, fs::path>& ids)
{
    constexpr std::size_t MAX_DIGITS = 6;
    const std::string stem = sprite.id.substr(0, sprite.id.find_last_not_of("0123456789") + 1);
    const std::string digits = sprite.id.substr(stem.size());
    // For "walk-12" the stem is "walk-" and the digits are "12"; an id without such an ending is
    // not a frame. The limit of six digits keeps std::stoi within the range of an int.
    if (!stem.ends_with('-') || digits.empty() || digits.size() > MAX_DIGITS || !ids.contains(stem + "0"))
        return;
    const int frame = std::stoi(digits);
    const std::string previous = stem + std::to_string(frame - 1);
    if (frame > 0 && !ids.contains(previous))
        throw Error(sprite.file, fmt::format("there is a frame \"{}\" but no \"{}\"", sprite.id, previous));
}

void checkNames(const std::vector<Sprite>& sprites, const fs::path& atlas)
{
    std::map<std::string, fs::path> ids;
    for (const Sprite& sprite : sprites) {
        const std::string path = atlas / sprite.id;
        // The index separates its fields with spaces, so a blank in the folder's path or the id
        // would shift the fields after it.
        if (sprite.id.empty() || sprite.id.find('/') != std::string::npos ||
            path.find_first_of(" \t\n") != std::string::npos)
            throw Error(sprite.file, fmt::format("\"{}\" cannot be a sprite's path", path));
        // emplace keeps an entry that is already there, so `first` names the earlier sheet.
        if (const auto [first, isNew] = ids.emplace(sprite.id, sprite.file); !isNew)
            throw Error(sprite.file,
                        fmt::format("the sprite \"{}\" is already in {}", path, first->second.filename().string()));
    }
    // Frames need a second pass, as the one before may come from a later sheet.
    for (const Sprite& sprite : sprites)
        checkFrame(sprite, ids);
}

/// Renders a sprite without its empty margins, and tells which part of its box is left.
Image renderTrimmed(const Sprite& sprite, Box& covered)
{
    const Image whole = sprite.render(sprite.scale);
    const PixelRect area = sprite.sliced ? PixelRect{0, 0, whole.width, whole.height} : whole.visibleArea();
    const Box& box = sprite.box;
    // Maps the kept pixels back to the box's units: if a box 10 wide is drawn 40 pixels wide and
    // the crop starts at pixel 8, the covered part starts 2 units in.
    covered = {box.x + box.width * area.x / whole.width, box.y + box.height * area.y / whole.height,
               box.width * area.width / whole.width, box.height * area.height / whole.height};
    return whole.cropped(area);
}

std::string boxText(const Box& box)
{
    return fmt::format("{:.7g} {:.7g} {:.7g} {:.7g}", box.x, box.y, box.width, box.height);
}

/// Makes a folder's pages and its lines of the index:
///     page <file> <atlas> <width> <height>
///     sprite <path> <rectangle in the page> <box> <part of the box covered> <slice borders> <opaque>
Product bakeAtlas(const fs::path& folder, const fs::path& artRoot)
{
    const fs::path atlas = folder.lexically_relative(artRoot);
    std::vector<Sprite> sprites;
    for (const fs::path& file : svgFilesIn(folder))
        if (!isShared(file))
            std::ranges::move(readSheet(file, artRoot), std::back_inserter(sprites));
    checkNames(sprites, atlas);

    // Sized beforehand, so that each parallel call fills only its own slot and needs no lock.
    std::vector<Image> pictures(sprites.size());
    std::vector<Box> covered(sprites.size());
    parallelFor(sprites.size(), [&](std::size_t i) { pictures[i] = renderTrimmed(sprites[i], covered[i]); });

    Product product;
    std::string& index = product.listings[SPRITE_INDEX];
    for (const Page& page : packPages(pictures)) {
        // The number of pages stored so far names the next one, so this must come before the page
        // is added. Normalising drops the "." that stands for the art root itself.
        const std::string file = ("art" / atlas / fmt::format("page-{}.png", product.files.size())).lexically_normal();
        product.files[file] = page.image.toPng();
        index += fmt::format("page {} {} {} {}\n", file, atlas.string(), page.image.width, page.image.height);
        for (const auto& [i, place] : page.places)
            index += fmt::format("sprite {} {} {} {} {} {} {} {} {:d}\n",
                                 (atlas / sprites[i].id).lexically_normal().string(), place.x, place.y, place.width,
                                 place.height, boxText(sprites[i].box), boxText(covered[i]),
                                 fmt::join(sprites[i].slice, " "), pictures[i].isOpaque());
    }
    return product;
}

} // namespace

void addAtlasJobs(Jobs& jobs, const fs::path& assets)
{
    const fs::path artRoot = assets / "art";
    std::set<fs::path> folders;
    for (const fs::path& file : filesUnder(artRoot, ".svg"))
        if (!isShared(file))
            folders.insert(file.parent_path());

    for (const fs::path& folder : folders) {
        std::string inputs;
        // The path goes in beside the hash, so renaming a sheet also makes the job stale.
        for (const auto& files : {svgFilesIn(folder), sharedFilesFor(folder, artRoot)})
            for (const fs::path& file : files)
                inputs += file.lexically_relative(artRoot).string() + hashOf(readFile(file));
        const std::string name = "art" / folder.lexically_relative(artRoot);
        jobs.push_back({name, folder, inputs, [=] { return bakeAtlas(folder, artRoot); }});
    }
}

} // namespace bake
