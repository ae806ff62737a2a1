#pragma once

#include "framework/Engine.h"

/// Small endless motions that keep a menu alive. Each takes the object as it stands for its resting pose.
namespace ambience {

/// Up by `height` and back, in `period` seconds.
void bob(Object& object, float height, float period);
void sway(Object& object, float degrees, float period);
void pulse(Object& object, float factor, float period);
void spin(Object& object, float period);
/// To the right until `edge`, and in again at `-edge`.
void drift(Object& object, float speed, float edge);
/// Glints that come and go at random places in a box.
ParticleSystem& addTwinkles(Object& parent, const Sprite* glint, Rect area, Vec2 size, int order);

} // namespace ambience
