/*
 * Fits a root canvas to the main camera, and changes the drawing state for what lies below:
 * sorting, shake and clipping. The rectangle helpers at the end serve both drawing and touch
 * tests.
 */
#include "engine/canvas/Canvas.h"

#include "engine/render/Camera.h"

#include <glm/common.hpp>

namespace engine {

void Canvas::awake()
{
    for (const Object* above = object().parent(); above; above = above->parent())
        _nested |= above->get<Canvas>() != nullptr;
    fit();
}

void Canvas::setReferenceResolution(Vec2 resolution)
{
    _referenceResolution = resolution;
    fit();
}

void Canvas::fit()
{
    if (_nested || _referenceResolution.y <= 0)
        return;
    object().size = _referenceResolution;
    // Only the height counts: a view 20 units high and a reference of 1000 give a scale of 0.02.
    if (const Camera* camera = Camera::main())
        object().scale = Vec2{camera->viewSize().y / _referenceResolution.y};
}

void Canvas::draw(DrawContext& context)
{
    context.sorting = sorting;
    // The shake is taken out of the context as it is applied, so a nested canvas does not add it
    // again.
    context.transform.origin += std::exchange(context.cameraShake, Vec2{0});
}

void ClipRect::draw(DrawContext& context)
{
    const Rect own = boundsOf(object().rect(), context.transform);
    Rect clip = context.clip ? intersection(*context.clip, own) : own;
    // Rectangles that lie apart would give a max below the min; this makes them an empty clip
    // instead.
    clip.max = glm::max(clip.min, clip.max);
    context.clip = clip;
}

bool ClipRect::isRaycastLocationValid(Vec2 world) const
{
    return worldRect(object()).contains(world);
}

Rect boundsOf(const Rect& rect, const Affine& transform)
{
    const Vec2 centre = transform * rect.center();
    const Vec2 reach = (glm::abs(transform.x * rect.size().x) + glm::abs(transform.y * rect.size().y)) * 0.5f;
    return {centre - reach, centre + reach};
}

Rect intersection(const Rect& a, const Rect& b)
{
    return {glm::max(a.min, b.min), glm::min(a.max, b.max)};
}

} // namespace engine
