/*
 * Lets touches through a rectangle and paints a plain colour around it. A HoleImage looks for a
 * live Hole among its ancestors and, if there is one, draws up to four quads instead of its usual
 * picture.
 */
#include "screens/dialogs/Hole.h"

#include "engine/canvas/Canvas.h"

void Hole::setShowMaskGraphic(bool shown)
{
    if (_graphic)
        _graphic->setEnabled(shown);
}

bool Hole::isRaycastLocationValid(Vec2 world) const
{
    // False means that the touch passes through, so a hole that isn't live blocks like a solid
    // surface.
    return !isLive() || !worldRect(object()).contains(world);
}

const Hole* HoleImage::enclosingHole() const
{
    // Starts at the parent, so a Hole on the image's own object doesn't count.
    for (const Object* above = object().parent(); above; above = above->parent())
        if (const auto* hole = above->get<Hole>(); hole && hole->isLive())
            return hole;
    return nullptr;
}

void HoleImage::draw(DrawContext& context)
{
    const Hole* hole = enclosingHole();
    if (!hole)
        return Image::draw(context);

    const Rect all = object().rect();
    const Rect gap = boundsOf(worldRect(hole->object()), object().worldTransform().inverse());
    const Rect below{all.min, {all.max.x, gap.min.y}};
    const Rect above{{all.min.x, gap.max.y}, all.max};
    const Rect left{{all.min.x, gap.min.y}, {gap.min.x, gap.max.y}};
    const Rect right{{gap.max.x, gap.min.y}, {all.max.x, gap.max.y}};
    // For an image from -50 to 50 and a gap from -10 to 10 both ways, the lower and upper strips
    // are 100 wide and 40 high, and the side ones 40 by 20. They don't overlap, so a translucent
    // colour stays even. Clipping handles a hole that reaches past the image.
    for (const Rect& side : {below, above, left, right})
        if (side.overlaps(all))
            addPlainQuad(context, intersection(side, all), shownColor());
}
