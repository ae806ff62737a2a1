#pragma once

#include "framework/Engine.h"

/// Setters over an object and all of its descendants, hidden ones too.
namespace common::Util {

void SetRecursively(Object& xform, int layer);
/// These set the whole colour: of the sprites, and of the interface's images.
void SetRecursivelyAlpha(Object& xform, Color color);
void SetImgRecursivelyAlpha(Object& xform, Color color);

} // namespace common::Util
