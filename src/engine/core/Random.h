#pragma once

#include "engine/core/Math.h"

namespace engine {

/// A small generator (SplitMix64) whose numbers are the same with every standard library.
class Random {
public:
    explicit Random(std::uint64_t seed) : _state(seed) {}

    /// In [min, max); min when that range is empty.
    int range(int min, int max)
    {
        return max <= min ? min : int(min + std::int64_t(next() % (std::int64_t(max) - min)));
    }
    /// In [min, max].
    float range(float min, float max) { return blend(min, max, value()); }
    float range(Vec2 bounds) { return range(bounds.x, bounds.y); }
    /// In [0, 1], both ends included.
    float value() { return float(next() >> 40) / float((1 << 24) - 1); }
    bool coinToss() { return next() >> 63; }
    /// An index into a list that is not empty.
    int index(const auto& list) { return range(0, int(list.size())); }

private:
    std::uint64_t next()
    {
        std::uint64_t z = _state += 0x9e3779b97f4a7c15;
        z = (z ^ z >> 30) * 0xbf58476d1ce4e5b9;
        z = (z ^ z >> 27) * 0x94d049bb133111eb;
        return z ^ z >> 31;
    }

    std::uint64_t _state;
};

/// The stream for everything that decides play.
Random& rng();
/// The stream for what is only seen, so that a change of looks never changes a game.
Random& fxRng();

} // namespace engine
