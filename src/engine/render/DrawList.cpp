/*
 * Turns a tree of objects into a flat list of textured quads in world space. The walk goes depth
 * first and passes a context down, through which components add sprites. A sprite becomes one
 * quad, or nine when it is sliced, and each of these is then tinted, dropped if it would not show,
 * and cut to the clip. Sorting comes last, once the list is complete.
 */
#include "engine/render/DrawList.h"

#include "engine/core/Object.h"
#include "engine/core/Time.h"

#include <glm/common.hpp>

#include <algorithm>

namespace engine {
namespace {

Vec2 fractionOf(const Rect& rect, Vec2 point)
{
    return (point - rect.min) / rect.size();
}

Vec2 pointAt(const Rect& rect, Vec2 fraction)
{
    return rect.min + rect.size() * fraction;
}

bool isEmpty(const Rect& rect)
{
    return rect.max.x <= rect.min.x || rect.max.y <= rect.min.y;
}

std::array<Vec2, 4> cornersOf(const Affine& transform, const Rect& area)
{
    return {transform * area.min, transform * Vec2{area.max.x, area.min.y}, transform * area.max,
            transform * Vec2{area.min.x, area.max.y}};
}

/// Shortens an upright strip to where its middle line lies inside the clip. It may come out empty.
Rect clipStrip(const Affine& transform, const Rect& clip, Rect strip)
{
    // The strip's middle line is `foot + transform.y * y`, so each axis of the clip limits y. With
    // a foot at 10, a slope of 2 and a clip from 0 to 50, y runs from -5 to 20. A negative slope
    // swaps the two ends, hence the min and max below.
    const Vec2 foot = transform * Vec2{strip.center().x, 0};
    for (const int axis : {0, 1}) {
        const float slope = transform.y[axis];
        if (slope != 0) {
            const float a = (clip.min[axis] - foot[axis]) / slope, b = (clip.max[axis] - foot[axis]) / slope;
            strip.min.y = std::max(strip.min.y, std::min(a, b));
            strip.max.y = std::min(strip.max.y, std::max(a, b));
        } else if (foot[axis] < clip.min[axis] || foot[axis] > clip.max[axis]) {
            // The line runs parallel to these two edges, so it is inside them over its whole
            // length or not at all.
            return {};
        }
    }
    return strip;
}

/// Hands `keep` the parts of `area` that lie inside the clip. A quad can only show a rectangle of its texture, so a
/// turned one that crosses the clip's edge is cut into narrow strips.
void clipQuad(const Affine& transform, const Rect& clip, const Rect& area, auto keep)
{
    constexpr int STRIPS = 32;
    // The clip is convex, so four corners inside it mean that the whole quad is.
    if (std::ranges::all_of(cornersOf(transform, area), [&](Vec2 corner) { return clip.contains(corner); }))
        return keep(area);
    // Without a turn or a shear the clip is a rectangle in local space too, and one exact cut is
    // enough. Mirroring swaps its corners, which the min and max put right.
    if (transform.x.y == 0 && transform.y.x == 0) {
        const Affine toLocal = transform.inverse();
        const Vec2 a = toLocal * clip.min, b = toLocal * clip.max;
        return keep(Rect{glm::max(area.min, glm::min(a, b)), glm::min(area.max, glm::max(a, b))});
    }
    for (int i = 0; i < STRIPS; ++i)
        keep(clipStrip(transform, clip,
                       {pointAt(area, {float(i) / STRIPS, 0}), pointAt(area, {float(i + 1) / STRIPS, 1})}));
}

void addSlices(const DrawContext& context, const Sprite& sprite, const Rect& area, Color color,
               const Material* material)
{
    // Borders shrink together when the area is too small for them.
    const Vec2 borders = glm::max(sprite.borderMin + sprite.borderMax, Vec2{1e-6f});
    // Two borders of 10 in an area 15 wide give 0.75, so each takes 7.5 and the empty middle is
    // dropped by addQuad(). The tiny minimum above avoids a division by zero on an axis without
    // borders.
    const Vec2 fit = glm::min(area.size() / borders, Vec2{1});
    const Vec2 cuts[] = {area.min, area.min + sprite.borderMin * fit, area.max - sprite.borderMax * fit, area.max};
    const Vec2 uvs[] = {sprite.uv.min, pointAt(sprite.uv, sprite.borderMin / sprite.size()),
                        pointAt(sprite.uv, Vec2{1} - sprite.borderMax / sprite.size()), sprite.uv.max};
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 3; ++x)
            context.addQuad({{cuts[x].x, cuts[y].y}, {cuts[x + 1].x, cuts[y + 1].y}},
                            {{uvs[x].x, uvs[y].y}, {uvs[x + 1].x, uvs[y + 1].y}}, sprite.texture, color, material);
}

} // namespace

void DrawContext::addQuad(const Rect& area, const Rect& uv, Texture* texture, Color color, const Material* material,
                          bool opaque) const
{
    // Both tints come before the test, so a quad that either of them makes fully transparent is
    // never listed.
    color.a *= alpha;
    if (material)
        color *= material->color;
    if (!visible || color.a <= 0 || isEmpty(area))
        return;
    const auto add = [&](const Rect& part, const Rect& partUv) {
        texture->lastUsed = gameTime().frameCount;
        // A tint that lets something through, or any material, takes away the sprite's opaque
        // mark. The list's length serves as the sequence number, which keeps the order of the
        // walk.
        list->push_back({cornersOf(transform, part), partUv, color, texture, material,
                         opaque && color.a >= 1 && !material, sorting, int(list->size())});
    };
    if (!clip)
        return add(area, uv);
    // A part that starts a quarter of the way into the area also starts a quarter of the way into
    // the texture rectangle, so cutting does not shift the picture.
    clipQuad(transform, *clip, area, [&](const Rect& part) {
        if (!isEmpty(part))
            add(part, {pointAt(uv, fractionOf(area, part.min)), pointAt(uv, fractionOf(area, part.max))});
    });
}

void DrawContext::addSprite(const Sprite& sprite, const Rect& area, Color color, const Material* material) const
{
    if (sprite.isSliced())
        return addSlices(*this, sprite, area, color, material);
    // If a box from 0 to 100 has pixels from 20 to 80 and is stretched over 0 to 200, the quad
    // covers 40 to 160.
    const Rect covered{pointAt(area, fractionOf(sprite.box, sprite.trimmed.min)),
                       pointAt(area, fractionOf(sprite.box, sprite.trimmed.max))};
    addQuad(covered, sprite.uv, sprite.texture, color, material, sprite.opaque);
}

void collectQuads(const Object& object, DrawContext context, std::uint32_t layerMask)
{
    // The context is this call's own copy, so nothing leaks to siblings. Components get it by
    // reference: what one changes holds for the components after it and for all descendants.
    context.transform = context.transform * object.localTransform();
    context.transform.origin += object.shakeOffset();
    // Set anew for each object, so a child on a visible layer still shows under a parent on a
    // masked one.
    context.visible = layerMask >> object.layer & 1;
    for (const auto& component : object.components())
        if (component->isLive())
            component->draw(context);
    for (int i = 0; i < object.childCount(); ++i)
        if (object.child(i).isShown())
            collectQuads(object.child(i), context, layerMask);
}

void sortQuads(DrawList& list)
{
    // The sort is not stable by itself; the sequence number keeps equal quads in the order of the
    // tree.
    std::ranges::sort(list, [](const Quad& a, const Quad& b) {
        return a.sorting != b.sorting ? a.sorting < b.sorting : a.sequence < b.sequence;
    });
}

} // namespace engine
