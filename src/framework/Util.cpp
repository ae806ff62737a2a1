/*
 * Overwrites a layer or a colour in place through an object's tree. The former values aren't kept,
 * so a caller that wants them back must save them.
 */
#include "framework/Util.h"

#include "engine/canvas/Image.h"

namespace common::Util {

void SetRecursively(Object& xform, int layer)
{
    xform.forEach([layer](Object& each) { each.layer = layer; });
}

void SetRecursivelyAlpha(Object& xform, Color color)
{
    for (SpriteRenderer* each : xform.getAll<SpriteRenderer>(true))
        each->color = color;
}

void SetImgRecursivelyAlpha(Object& xform, Color color)
{
    for (Image* each : xform.getAll<Image>(true))
        each->color = color;
}

} // namespace common::Util
