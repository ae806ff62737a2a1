/*
 * Turns a list of pictures into painted pages. packPages skips repeats, gives an oversized picture
 * a page of its own, and passes the rest to fillPage until nothing is left over. Each rectangle
 * includes its gutters and carries its picture's index in `id`, which paint uses to find the
 * pixels and to record the place.
 */
#include "Packing.h"

#include <algorithm>
#include <stb/stb_rect_pack.h>

namespace bake {
namespace {

constexpr int PAGE_SIDE = 2048;
constexpr int GUTTER = 2;
constexpr int WIDTH_STEP = 64;

struct Layout {
    std::vector<stbrp_rect> placed, leftOver;
    int width = 0, height = 0;
};

Layout layOut(std::vector<stbrp_rect> rects, int width, int height)
{
    stbrp_context context;
    std::vector<stbrp_node> nodes(width);
    stbrp_init_target(&context, width, height, nodes.data(), width);
    stbrp_pack_rects(&context, rects.data(), static_cast<int>(rects.size()));

    Layout layout;
    for (const stbrp_rect& rect : rects) {
        (rect.was_packed ? layout.placed : layout.leftOver).push_back(rect);
        if (rect.was_packed) {
            layout.width = std::max(layout.width, rect.x + rect.w);
            layout.height = std::max(layout.height, rect.y + rect.h);
        }
    }
    return layout;
}

/// Fills one page, then tries narrower ones for the same pictures and keeps the smallest.
Layout fillPage(const std::vector<stbrp_rect>& rects)
{
    Layout best = layOut(rects, PAGE_SIDE, PAGE_SIDE);
    for (int width = PAGE_SIDE - WIDTH_STEP; width > 0; width -= WIDTH_STEP) {
        // Only what the full page held is tried again, so the pictures left over must be carried
        // across to the new best.
        Layout narrower = layOut(best.placed, width, PAGE_SIDE);
        if (narrower.leftOver.empty() && narrower.width * narrower.height < best.width * best.height) {
            narrower.leftOver = best.leftOver;
            best = narrower;
        }
    }
    return best;
}

Page paint(const Layout& layout, const std::vector<Image>& pictures)
{
    Page page{Image(layout.width, layout.height), {}};
    for (const stbrp_rect& rect : layout.placed) {
        const Image& picture = pictures[rect.id];
        const PixelRect place{rect.x + GUTTER, rect.y + GUTTER, picture.width, picture.height};
        page.image.paste(picture, place.x, place.y, GUTTER);
        // The rectangle belongs to the first of several equal pictures, so its twins can only come
        // later in the list.
        for (std::size_t index = rect.id; index < pictures.size(); ++index)
            if (pictures[index] == picture)
                page.places[index] = place;
    }
    return page;
}

} // namespace

std::vector<Page> packPages(const std::vector<Image>& pictures)
{
    std::vector<Page> pages;
    std::vector<stbrp_rect> waiting;
    for (auto picture = pictures.begin(); picture != pictures.end(); ++picture) {
        if (std::find(pictures.begin(), picture, *picture) != picture)
            continue;
        stbrp_rect rect{};
        rect.id = static_cast<int>(picture - pictures.begin());
        rect.w = picture->width + 2 * GUTTER;
        rect.h = picture->height + 2 * GUTTER;
        // A picture 2044 pixels wide just fits with its gutters; one of 2045 needs 2049 and gets
        // its own page, placed at 0, 0. Whatever waits fits an empty page, so the loop below makes
        // progress on each turn.
        if (rect.w > PAGE_SIDE || rect.h > PAGE_SIDE)
            pages.push_back(paint({{rect}, {}, rect.w, rect.h}, pictures));
        else
            waiting.push_back(rect);
    }
    while (!waiting.empty()) {
        const Layout layout = fillPage(waiting);
        pages.push_back(paint(layout, pictures));
        waiting = layout.leftOver;
    }
    return pages;
}

} // namespace bake
