/*
 * Draws sprites for people to look at, either all of them as labelled cards in rows or a single
 * one in a square. For a contact sheet, the sprites are read first, then their cards are rendered
 * in parallel, and only then laid out, because the layout needs the size of each card. A single
 * sprite is looked up by its folder and id and written as soon as it is found.
 */
#include "Previews.h"

#include "Parallel.h"
#include "Sheet.h"
#include "Svg.h"

#include <algorithm>
#include <fmt/format.h>
#include <glib.h>

namespace bake {
namespace {

constexpr int SHEET_WIDTH = 1500;
constexpr int MARGIN = 8;
constexpr int LABEL_HEIGHT = 16;
constexpr int LETTER_WIDTH = 7;
constexpr Pixel SHEET_COLOUR{0x43, 0x30, 0x6f, 0xff};
constexpr Pixel BOX_COLOUR{0x77, 0x70, 0x9a, 0xff};

/// The nearest folder called "art" above a file, or else the file's own folder.
fs::path artRootOf(const fs::path& file)
{
    // The climb stops at the file system's root, which has no relative part.
    for (fs::path folder = file.parent_path(); folder.has_relative_path(); folder = folder.parent_path())
        if (folder.filename() == "art")
            return folder;
    return file.parent_path();
}

std::vector<Sprite> spritesIn(const std::vector<fs::path>& sources)
{
    std::vector<Sprite> sprites;
    for (const fs::path& source : sources) {
        // A canonical path has its full chain of parents, which artRootOf needs to climb.
        const fs::path path = fs::canonical(source);
        for (const fs::path& file : fs::is_directory(path) ? filesUnder(path, ".svg") : std::vector{path})
            if (!isShared(file))
                std::ranges::move(readSheet(file, artRootOf(file)), std::back_inserter(sprites));
    }
    // The error names the first source, so the list must not be empty.
    if (sprites.empty())
        throw Error(sources.front(), "holds no sprites");
    return sprites;
}

Image filled(int width, int height, Pixel colour)
{
    Image image(width, height);
    std::ranges::fill(image.pixels, colour);
    return image;
}

/// A sprite on its box, with a cross on its pivot and its name below.
Image cardOf(const Sprite& sprite, double zoom)
{
    const Image picture = sprite.render(zoom);
    const std::string label = sprite.file.parent_path().filename() / sprite.id;
    // The label goes into SVG text below, where a bare & or < would break the document.
    const std::unique_ptr<char, decltype(&g_free)> escaped(g_markup_escape_text(label.c_str(), -1), g_free);
    // The label's width is estimated from its bytes: "pip/idle-0" has 10, so its card is at least
    // 70 pixels wide.
    Image card =
        filled(std::max(picture.width, int(label.size()) * LETTER_WIDTH), picture.height + LABEL_HEIGHT, SHEET_COLOUR);
    card.paste(filled(picture.width, picture.height, BOX_COLOUR), 0, 0);
    card.draw(picture, 0, 0);

    // The pivot is the origin of the sprite's units. With box.x at -20 and a zoom of 2, the cross
    // lands 40 pixels from the left.
    const std::string marks = fmt::format(
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="{}" height="{}"><path d="M{} {}m-4 0h8m-4-4v8" stroke="#0f0"/>)"
        R"(<text y="{}" font-family="Dosis" font-weight="600" font-size="14" fill="#fff">{}</text></svg>)",
        card.width, card.height, -sprite.box.x * zoom, -sprite.box.y * zoom, card.height - 3, escaped.get());
    card.draw(renderSvg(marks, card.width, card.height, sprite.file), 0, 0);
    return card;
}

} // namespace

void writeContactSheet(const std::vector<fs::path>& sources, double zoom, const fs::path& output)
{
    const std::vector<Sprite> sprites = spritesIn(sources);
    std::vector<Image> cards(sprites.size());
    // Each call writes only its own element, so the cards need no lock and keep the order of the
    // sprites.
    parallelFor(cards.size(), [&](std::size_t i) { cards[i] = cardOf(sprites[i], zoom); });

    std::vector<PixelRect> places;
    int x = MARGIN, y = MARGIN, width = 0, height = 0;
    for (const Image& card : cards) {
        // The first test lets a card wider than the sheet have a row to itself. Cards 700 wide go
        // at x 8 and 716; a third would end past 1500 and starts a new row at `height`, which
        // already includes the margin.
        if (x > MARGIN && x + card.width + MARGIN > SHEET_WIDTH) {
            x = MARGIN;
            y = height;
        }
        places.push_back({x, y, card.width, card.height});
        x += card.width + MARGIN;
        width = std::max(width, x);
        height = std::max(height, y + card.height + MARGIN);
    }

    Image sheet = filled(width, height, SHEET_COLOUR);
    for (std::size_t i = 0; i < cards.size(); ++i)
        sheet.paste(cards[i], places[i].x, places[i].y);
    writeFile(output, sheet.toPng());
}

void writeSprite(const fs::path& artRoot, const fs::path& spritePath, int size, const fs::path& output)
{
    for (const fs::path& file : svgFilesIn(artRoot / spritePath.parent_path())) {
        if (isShared(file))
            continue;
        for (const Sprite& sprite : readSheet(file, artRoot)) {
            if (sprite.id != spritePath.filename())
                continue;
            // The longer side of the box fills the square: a box of 40 x 20 at size 256 gets a
            // zoom of 6.4 and becomes 256 x 128, pasted 64 pixels down.
            const Image picture = sprite.render(size / std::max(sprite.box.width, sprite.box.height));
            Image square(size, size);
            square.paste(picture, (size - picture.width) / 2, (size - picture.height) / 2);
            // Rendering leaves colours multiplied by their alpha, while PNG stores them plain.
            square.unpremultiply();
            writeFile(output, square.toPng());
            return;
        }
    }
    throw Error(artRoot, fmt::format("has no sprite \"{}\"", spritePath.string()));
}

} // namespace bake
