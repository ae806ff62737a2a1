/*
 * Each template has a pool that lists the copies made from it and those that are idle. spawn()
 * takes the last idle copy, or builds one if the limit allows, and moves it under the new parent.
 * despawn() hides it and brings it back under the pool's own object.
 */
#include "engine/core/ObjectPool.h"

#include <algorithm>

namespace engine {

void ObjectPool::addPool(Template source, int preload, int limit)
{
    if (hasPool(source))
        return;
    _pools.push_back({source, limit, {}, {}});
    for (int i = 0; i < preload; ++i)
        grow(source);
}

bool ObjectPool::hasPool(Template source) const
{
    return std::ranges::find(_pools, source, &Pool::source) != _pools.end();
}

ObjectPool::Pool& ObjectPool::poolOf(Template source)
{
    // The template must have a pool already. The reference holds only until a pool is added.
    return *std::ranges::find(_pools, source, &Pool::source);
}

void ObjectPool::grow(Template source)
{
    if (const Pool& pool = poolOf(source); pool.limit != NO_LIMIT && std::ssize(pool.copies) >= pool.limit)
        return;
    Object& copy = source(object());
    copy.hide();
    // Looked up afresh, since the template's code ran in between and may have added pools.
    poolOf(source).copies.push_back(&copy);
    poolOf(source).idle.push_back(&copy);
}

Object* ObjectPool::spawn(Template source, Object& parent)
{
    addPool(source);
    if (poolOf(source).idle.empty())
        grow(source);
    auto& idle = poolOf(source).idle;
    if (idle.empty())
        return nullptr;
    Object* copy = idle.back();
    idle.pop_back();
    copy->setParent(parent);
    // Set after setParent(), which changes the position to keep the copy's place in the world.
    copy->position = {0, 0};
    copy->scale = {1, 1};
    copy->show();
    return copy;
}

void ObjectPool::despawn(Object& copy)
{
    copy.hide();
    for (Pool& pool : _pools) {
        // A copy listed as idle twice would be handed out to two users.
        if (copy.isDestroyed() || std::ranges::count(pool.copies, &copy) == 0 || std::ranges::count(pool.idle, &copy))
            continue;
        copy.setParent(object());
        pool.idle.push_back(&copy);
    }
}

} // namespace engine
