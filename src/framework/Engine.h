#pragma once

// The part of the engine that nearly all game code uses, under its plain names.

#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/motion/Tween.h"
#include "engine/render/SpriteRenderer.h"

namespace engine {
class Animator;
class AudioSource;
class Image;
class ObjectPool;
class ParticleSystem;
class Text;
} // namespace engine

using namespace engine;

/// A place on the board: (0, 0) is at the bottom left.
using Cell = Vec2i;
