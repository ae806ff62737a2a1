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

/// Cuts an upright quad down to the clip; a turned one is kept or dropped by its centre. False when nothing is left.
bool clipQuad(const Affine& transform, const Rect& clip, Rect& area, Rect& uv)
{
    if (transform.x.y != 0 || transform.y.x != 0)
        return clip.contains(transform * area.center());
    const Affine toLocal = transform.inverse();
    const Vec2 a = toLocal * clip.min, b = toLocal * clip.max;
    const Rect kept{glm::max(area.min, glm::min(a, b)), glm::min(area.max, glm::max(a, b))};
    if (kept.min.x >= kept.max.x || kept.min.y >= kept.max.y)
        return false;
    uv = {pointAt(uv, fractionOf(area, kept.min)), pointAt(uv, fractionOf(area, kept.max))};
    area = kept;
    return true;
}

void addSlices(const DrawContext& context, const Sprite& sprite, const Rect& area, Color color,
               const Material* material)
{
    // Borders shrink together when the area is too small for them.
    const Vec2 borders = glm::max(sprite.borderMin + sprite.borderMax, Vec2{1e-6f});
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
    color.a *= alpha;
    if (material)
        color *= material->color;
    if (!visible || color.a <= 0 || area.max.x <= area.min.x || area.max.y <= area.min.y)
        return;
    Rect shown = area, shownUv = uv;
    if (clip && !clipQuad(transform, *clip, shown, shownUv))
        return;
    texture->lastUsed = gameTime().frameCount;
    const std::array corners{transform * shown.min, transform * Vec2{shown.max.x, shown.min.y}, transform * shown.max,
                             transform * Vec2{shown.min.x, shown.max.y}};
    list->push_back(
        {corners, shownUv, color, texture, material, opaque && color.a >= 1 && !material, sorting, int(list->size())});
}

void DrawContext::addSprite(const Sprite& sprite, const Rect& area, Color color, const Material* material) const
{
    if (sprite.isSliced())
        return addSlices(*this, sprite, area, color, material);
    const Rect covered{pointAt(area, fractionOf(sprite.box, sprite.trimmed.min)),
                       pointAt(area, fractionOf(sprite.box, sprite.trimmed.max))};
    addQuad(covered, sprite.uv, sprite.texture, color, material, sprite.opaque);
}

void collectQuads(const Object& object, DrawContext context, std::uint32_t layerMask)
{
    context.transform = context.transform * object.localTransform();
    context.transform.origin += object.shakeOffset();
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
    std::ranges::sort(list, [](const Quad& a, const Quad& b) {
        return a.sorting != b.sorting ? a.sorting < b.sorting : a.sequence < b.sequence;
    });
}

} // namespace engine
