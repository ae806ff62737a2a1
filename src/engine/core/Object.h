#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

#include <string>
#include <type_traits>

namespace engine {

/// Builds an object under `parent` and returns it. A copy of a template is one more call.
using Template = Object& (*)(Object& parent);

/// What stays as it is when an object changes its parent.
enum class Keep { WorldPosition, LocalPosition };

/// A node of the scene tree: a transform, a layout rectangle and components. Y points up.
///
/// Objects are freed only when their scene unloads, so inside a scene a plain pointer is always safe to follow, also
/// to an object that has been destroyed.
class Object final : public Tracked {
public:
    explicit Object(std::string objectName) : name(std::move(objectName)) {}

    std::string name;
    std::string_view tag;
    int layer = 0; ///< 0 to 31; cameras choose the layers that they see.

    /// From the parent's origin; on a canvas, from the anchor.
    Vec2 position{0};
    Vec2 scale{1};
    float rotation = 0; ///< Degrees, anticlockwise.

    /// The layout rectangle, which only canvas objects use. The anchors are fractions of the parent's rectangle, and
    /// `size` is added to the span between them.
    Vec2 size{0};
    Vec2 pivot{0.5f};
    Vec2 anchorMin{0.5f};
    Vec2 anchorMax{0.5f};

    // The tree

    Object& addChild(std::string childName = {}, Vec2 at = {0, 0});
    Object* parent() const { return _parent; }
    int childCount() const { return int(_children.size()); }
    Object& child(int index) const { return *_children[std::size_t(index)]; }
    Object* findChild(std::string_view childName) const;
    /// The object becomes the last child. Its own scale and rotation stay as they are.
    void setParent(Object& newParent, Keep keep = Keep::WorldPosition);
    /// True for the ancestor itself too.
    bool isWithin(const Object& ancestor) const;
    /// Visits this object and then its descendants, hidden ones too.
    void forEach(const std::function<void(Object&)>& visit);

    // State

    void setActive(bool active);
    void show() { setActive(true); }
    void hide() { setActive(false); }
    bool isActive() const { return _active; }
    /// Active, like all of its ancestors.
    bool isShown() const { return _shown; }
    /// Takes the object and its descendants out of the tree, and ends their routines and tweens.
    void destroy();
    bool isDestroyed() const { return _destroyed; }

    // Components

    template <class T, class... Args>
    T& add(Args&&... args)
    {
        using Inherited = void (Component::*)();
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& added = *component;
        attach(std::move(component), !std::is_same_v<decltype(&T::update), Inherited>,
               !std::is_same_v<decltype(&T::lateUpdate), Inherited>);
        return added;
    }

    template <class T>
    T* get() const
    {
        for (const auto& component : _components)
            if (auto* found = dynamic_cast<T*>(component.get()))
                return found;
        return nullptr;
    }

    template <class T>
    T& getOrAdd()
    {
        T* found = get<T>();
        return found ? *found : add<T>();
    }

    /// The components of this object and of its active descendants, parents first.
    template <class T>
    std::vector<T*> getAll(bool includeHidden = false) const
    {
        std::vector<T*> found;
        collect(found, includeHidden);
        return found;
    }

    /// The first of getAll(), or null.
    template <class T>
    T* find(bool includeHidden = false) const
    {
        const auto found = getAll<T>(includeHidden);
        return found.empty() ? nullptr : found.front();
    }

    const std::vector<std::unique_ptr<Component>>& components() const { return _components; }

    // Space

    Affine localTransform() const;
    Affine worldTransform() const;
    Vec2 worldPosition() const { return worldTransform().origin; }
    void setWorldPosition(Vec2 world);
    Vec2 toWorld(Vec2 local) const { return worldTransform() * local; }
    Vec2 toLocal(Vec2 world) const { return worldTransform().inverse() * world; }
    /// The layout rectangle around the object's own origin.
    Rect rect() const;

    /// Shakes displace only the picture, and only in the frame in which they were added.
    void addShake(Vec2 offset);
    Vec2 shakeOffset() const;

private:
    friend class App;

    void attach(std::unique_ptr<Component> component, bool updates, bool updatesLate);
    std::unique_ptr<Object> detach();
    void refreshShown();
    void markDestroyed(std::vector<Object*>& marked);
    Vec2 anchorPoint() const;

    template <class T>
    void collect(std::vector<T*>& found, bool includeHidden) const
    {
        for (const auto& component : _components)
            if (auto* match = dynamic_cast<T*>(component.get()))
                found.push_back(match);
        for (const auto& each : _children)
            if (includeHidden || each->_active)
                each->collect(found, includeHidden);
    }

    Object* _parent = nullptr;
    std::vector<std::unique_ptr<Object>> _children;
    std::vector<std::unique_ptr<Component>> _components;
    Vec2 _shake{0};
    int _shakeFrame = -1;
    bool _active = true;
    bool _shown = true;
    bool _destroyed = false;
};

/// The root of the current scene.
Object& scene();

} // namespace engine
