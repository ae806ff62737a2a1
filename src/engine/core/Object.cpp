/*
 * Keeps the scene tree, in which parents own their children and each object caches whether it is
 * shown. refreshShown() carries that state down the tree after a change of activity or parent, or
 * a destruction. destroy() marks the whole subtree, hides it, tells its components, and passes
 * ownership to the app's graveyard. Transforms aren't cached: each call works them out through the
 * parents.
 */
#include "engine/core/Object.h"

#include "engine/core/App.h"

#include <algorithm>

namespace engine {

Object& Object::addChild(std::string childName, Vec2 at)
{
    Object& added = *_children.emplace_back(std::make_unique<Object>(std::move(childName)));
    added._parent = this;
    added._shown = _shown;
    // A child added under a destroyed parent starts out destroyed, so that setActive() can't show
    // it.
    added._destroyed = _destroyed;
    added.layer = layer;
    added.position = at;
    return added;
}

Object* Object::findChild(std::string_view childName) const
{
    const auto found = std::ranges::find_if(_children, [&](const auto& each) { return each->name == childName; });
    return found == _children.end() ? nullptr : found->get();
}

std::unique_ptr<Object> Object::detach()
{
    // Needs a parent. The pointer is moved out before its place is erased, which would otherwise
    // free this object; the caller owns it from here.
    auto& siblings = std::exchange(_parent, nullptr)->_children;
    const auto place = std::ranges::find(siblings, this, &std::unique_ptr<Object>::get);
    auto self = std::move(*place);
    siblings.erase(place);
    return self;
}

void Object::setParent(Object& newParent, Keep keep)
{
    if (_destroyed)
        return;
    if (newParent._destroyed)
        return destroy();
    // Such a loop would cut the branch off from the tree and leave the walks through the parents
    // without an end.
    if (newParent.isWithin(*this))
        throw std::logic_error("an object can't be put inside itself: " + name);
    // Read before the move, while the old parents still decide it.
    const Vec2 world = worldPosition();
    auto self = detach();
    newParent._children.push_back(std::move(self));
    _parent = &newParent;
    if (keep == Keep::WorldPosition)
        setWorldPosition(world);
    refreshShown();
}

bool Object::isWithin(const Object& ancestor) const
{
    return this == &ancestor || (_parent && _parent->isWithin(ancestor));
}

void Object::forEach(const std::function<void(Object&)>& visit)
{
    visit(*this);
    // Counted by index, since a visit may add children and so move the vector's storage. Children
    // added here are visited too.
    for (std::size_t i = 0; i < _children.size(); ++i)
        _children[i]->forEach(visit);
}

void Object::setActive(bool active)
{
    _active = active;
    refreshShown();
}

void Object::refreshShown()
{
    const bool shown = _active && !_destroyed && (!_parent || _parent->_shown);
    // Descendants depend on this object only through _shown, so an unchanged value ends the walk.
    if (shown == _shown)
        return;
    _shown = shown;
    for (std::size_t i = 0; i < _components.size(); ++i) {
        if (!shown)
            _components[i]->stopAllRoutines();
        _components[i]->refreshLive();
    }
    for (std::size_t i = 0; i < _children.size(); ++i)
        _children[i]->refreshShown();
}

void Object::destroy()
{
    if (_destroyed)
        return;
    // The whole subtree is marked before the first onDestroy(), so each callback finds all of it
    // destroyed, and a destroy() called from one returns at once.
    std::vector<Object*> doomed;
    markDestroyed(doomed);
    refreshShown();
    for (Object* each : doomed) {
        for (std::size_t i = 0; i < each->_components.size(); ++i) {
            each->_components[i]->onDestroy();
            each->_components[i]->expire();
        }
        each->expire();
    }
    // The object isn't freed here, since the call may come from one of its own components.
    if (_parent)
        app()._graveyard.push_back(detach());
}

void Object::markDestroyed(std::vector<Object*>& marked)
{
    _destroyed = true;
    marked.push_back(this);
    for (const auto& each : _children)
        if (!each->_destroyed)
            each->markDestroyed(marked);
}

void Object::attach(std::unique_ptr<Component> component, bool updates, bool updatesLate)
{
    Component& added = *_components.emplace_back(std::move(component));
    added._object = this;
    if (updates)
        app()._updating.push_back(&added);
    if (updatesLate)
        app()._updatingLate.push_back(&added);
    // Comes after the component has its object, which awake() may use.
    added.awake();
    added.refreshLive();
}

Rect Object::rect() const
{
    // With a parent 800 wide, anchors at 0 and 1 and a size of -20, the extent is 780; a pivot of
    // 0.5 then spans -390 to 390.
    Vec2 extent = size;
    if (_parent && anchorMin != anchorMax)
        extent += _parent->rect().size() * (anchorMax - anchorMin);
    return {-extent * pivot, extent * (Vec2{1} - pivot)};
}

Vec2 Object::anchorPoint() const
{
    if (!_parent)
        return {0, 0};
    const Rect outer = _parent->rect();
    // The pivot picks a spot between the anchors. For a parent from -400 to 400, anchors 0 and 0.5
    // and pivot 0.5 give the fraction 0.25, which is -200.
    return outer.min + outer.size() * (anchorMin + (anchorMax - anchorMin) * pivot);
}

Affine Object::localTransform() const
{
    return Affine::from(anchorPoint() + position, rotation, scale);
}

Affine Object::worldTransform() const
{
    return _parent ? _parent->worldTransform() * localTransform() : localTransform();
}

void Object::setWorldPosition(Vec2 world)
{
    // The anchor is taken off because localTransform() adds it again.
    position = (_parent ? _parent->toLocal(world) : world) - anchorPoint();
}

void Object::addShake(Vec2 offset)
{
    // Shakes of the same frame add up; one from an earlier frame reads as zero here and drops out.
    _shake = shakeOffset() + offset;
    _shakeFrame = gameTime().frameCount;
}

Vec2 Object::shakeOffset() const
{
    return _shakeFrame == gameTime().frameCount ? _shake : Vec2{0};
}

} // namespace engine
