/*
 * Finds the object under a touch in two stages. Gathering walks both trees and lists the live
 * graphics under a canvas that catch touches, with the inverse transforms needed to test them,
 * sorted front to back. A hit test then takes the first entry that contains the point and that no
 * filter rejects. The list holds plain object pointers and past positions, so it must be gathered
 * again after objects move or are destroyed.
 */
#include "engine/canvas/Raycaster.h"

#include "engine/canvas/Graphic.h"
#include "engine/core/App.h"
#include "engine/render/Camera.h"

#include <algorithm>

namespace engine {
namespace {

template <class T>
const T* asLive(const std::unique_ptr<Component>& component)
{
    return component->isLive() ? dynamic_cast<const T*>(component.get()) : nullptr;
}

bool passesFilters(const Object& target, Vec2 world)
{
    for (const Object* object = &target; object; object = object->parent())
        for (const auto& component : object->components())
            if (const auto* filter = asLive<RaycastFilter>(component); filter && !filter->isRaycastLocationValid(world))
                return false;
    return true;
}

// A zero determinant, as from a scale of 0 on one axis, leaves no inverse to test with. Everything
// below such an object is flat too, so the whole branch can be skipped.
bool isFlattened(const Affine& transform)
{
    return transform.x.x * transform.y.y == transform.y.x * transform.x.y;
}

} // namespace

void Raycaster::gather()
{
    _frontToBack.clear();
    gather(app().sceneRoot(), {}, nullptr);
    gather(app().persistentRoot(), {}, nullptr);
    // At equal sorting, the graphic met later in the walk is in front. The sequence also settles
    // every tie, which this sort would otherwise leave in no particular order.
    std::ranges::sort(_frontToBack, [](const Target& a, const Target& b) {
        return a.sorting != b.sorting ? a.sorting > b.sorting : a.sequence > b.sequence;
    });
}

void Raycaster::gather(Object& object, const Affine& parentToWorld, const Canvas* canvas)
{
    const Affine toWorld = parentToWorld * object.localTransform();
    if (!object.isShown() || isFlattened(toWorld))
        return;
    for (const auto& component : object.components()) {
        // The canvas applies to the components after it and to the children. Being a parameter, it
        // does not leak to siblings.
        if (const auto* found = asLive<Canvas>(component))
            canvas = found;
        const auto* graphic = canvas ? asLive<Graphic>(component) : nullptr;
        if (graphic && graphic->raycastTarget && !app().isSuspended(object))
            _frontToBack.push_back({&object, toWorld.inverse(), object.rect(), canvas->sorting, _frontToBack.size()});
    }
    for (int i = 0; i < object.childCount(); ++i)
        gather(object.child(i), toWorld, canvas);
}

Object* Raycaster::hit(Vec2 screen) const
{
    const Camera* camera = Camera::main();
    if (!camera || !Rect{{0, 0}, Vec2{app().config.screenSize}}.contains(screen))
        return nullptr;
    const Vec2 world = camera->screenToWorld(screen);
    // A target whose filters reject the point does not block it; the search goes on to those
    // behind.
    for (const Target& target : _frontToBack)
        if (target.area.contains(target.toLocal * world) && passesFilters(*target.object, world))
            return target.object;
    return nullptr;
}

Object* nearestHandler(Object* from, bool forDrag)
{
    for (Object* object = from; object; object = object->parent())
        for (const auto& component : object->components())
            if (const auto* handler = asLive<PointerHandler>(component);
                handler && (!forDrag || handler->handlesDrag()))
                return object;
    return nullptr;
}

} // namespace engine
