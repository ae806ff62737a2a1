#pragma once

#include "engine/canvas/Image.h"
#include "engine/canvas/Pointer.h"
#include "framework/Engine.h"

/// Cuts its object's rectangle out of what lies below it in the tree: touches pass through, and a HoleImage is not
/// drawn there.
class Hole : public Component, public RaycastFilter {
public:
    /// `rim` marks the hole's edge, and may be null.
    explicit Hole(Graphic* rim = nullptr) : _graphic(rim) {}

    Object& rectTransform() const { return object(); }
    Graphic* graphic() const { return _graphic; }
    bool showMaskGraphic() const { return _graphic && _graphic->isEnabled(); }
    void setShowMaskGraphic(bool shown);

    bool isRaycastLocationValid(Vec2 world) const override;

private:
    Graphic* _graphic;
};

/// A plain colour that leaves out the nearest Hole above it.
class HoleImage : public Image {
public:
    void draw(DrawContext& context) override;

private:
    const Hole* enclosingHole() const;
};
