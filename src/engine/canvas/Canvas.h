#pragma once

#include "engine/canvas/Pointer.h"
#include "engine/core/Object.h"
#include "engine/render/DrawList.h"

namespace engine {

/// The root of an interface. It lies in the world, scaled so that its reference resolution fills the main camera's
/// view, and stands still when the camera shakes. A canvas inside another one only changes the sorting.
class Canvas : public Component {
public:
    explicit Canvas(Vec2 referenceResolution = {0, 0}, Sorting order = {SortingLayer::Interface})
        : sorting(order), _referenceResolution(referenceResolution)
    {
    }

    Sorting sorting;

    Vec2 referenceResolution() const { return _referenceResolution; }
    void setReferenceResolution(Vec2 resolution);

    void awake() override;
    void onEnable() override { fit(); }
    void start() override { fit(); }
    void lateUpdate() override { fit(); }
    void draw(DrawContext& context) override;

private:
    void fit();

    Vec2 _referenceResolution;
    bool _nested = false;
};

/// Fades its object and everything below it as one.
class CanvasGroup : public Component, public RaycastFilter {
public:
    float alpha = 1;
    bool blocksRaycasts = true; ///< When false, touches pass through the whole group.

    void draw(DrawContext& context) override { context.alpha *= alpha; }
    bool isRaycastLocationValid(Vec2 /*world*/) const override { return blocksRaycasts; }
};

/// What lies below its object is seen and touched only inside the object's rectangle.
class ClipRect : public Component, public RaycastFilter {
public:
    void draw(DrawContext& context) override;
    bool isRaycastLocationValid(Vec2 world) const override;
};

/// The upright box around a transformed rectangle.
Rect boundsOf(const Rect& rect, const Affine& transform);
/// Its `min` lies beyond its `max` when the two are apart.
Rect intersection(const Rect& a, const Rect& b);

inline Rect worldRect(const Object& object)
{
    return boundsOf(object.rect(), object.worldTransform());
}

} // namespace engine
