#pragma once

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include <cmath>
#include <cstdint>

namespace engine {

using Vec2 = glm::vec2;
using Vec2i = glm::ivec2;
using Vec4 = glm::vec4;
using Color = glm::vec4; ///< Red, green, blue and straight (not premultiplied) alpha, 0 to 1.

inline constexpr float PI = 3.14159265358979f;
inline constexpr Color WHITE{1, 1, 1, 1};
inline constexpr Color BLACK{0, 0, 0, 1};

constexpr Color rgb(std::uint32_t hex, float alpha = 1)
{
    return {float(hex >> 16 & 255) / 255, float(hex >> 8 & 255) / 255, float(hex & 255) / 255, alpha};
}

constexpr Color withAlpha(Color color, float alpha)
{
    return {color.r, color.g, color.b, alpha};
}

constexpr float toRadians(float degrees)
{
    return degrees * PI / 180;
}

inline float length(Vec2 v)
{
    return std::sqrt(v.x * v.x + v.y * v.y);
}

inline float distance(Vec2 a, Vec2 b)
{
    return length(a - b);
}

/// Degrees from the +x axis, anticlockwise, in [-180, 180].
inline float angleOf(Vec2 v)
{
    return std::atan2(v.y, v.x) * 180 / PI;
}

inline Vec2 directionOf(float degrees)
{
    return {std::cos(toRadians(degrees)), std::sin(toRadians(degrees))};
}

/// Not clamped.
template <class T>
constexpr T blend(T from, T to, float t)
{
    return from + (to - from) * t;
}

struct Rect {
    Vec2 min{0};
    Vec2 max{0};

    Vec2 size() const { return max - min; }
    Vec2 center() const { return (min + max) * 0.5f; }
    bool contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
    bool overlaps(const Rect& o) const
    {
        return min.x < o.max.x && o.min.x < max.x && min.y < o.max.y && o.min.y < max.y;
    }
};

/// A 2D transform: where the two unit axes and the origin end up.
struct Affine {
    Vec2 x{1, 0};
    Vec2 y{0, 1};
    Vec2 origin{0};

    static Affine from(Vec2 position, float degrees, Vec2 scale)
    {
        const Vec2 right = degrees == 0 ? Vec2{1, 0} : directionOf(degrees);
        return {right * scale.x, Vec2{-right.y, right.x} * scale.y, position};
    }

    Vec2 vector(Vec2 v) const { return x * v.x + y * v.y; }
    Vec2 operator*(Vec2 point) const { return origin + vector(point); }
    Affine operator*(const Affine& inner) const { return {vector(inner.x), vector(inner.y), *this * inner.origin}; }

    /// A transform that flattens everything has no inverse; its result maps every point to zero.
    Affine inverse() const
    {
        const float determinant = x.x * y.y - y.x * x.y;
        const float k = determinant == 0 ? 0 : 1 / determinant;
        Affine result{Vec2{y.y, -x.y} * k, Vec2{-y.x, x.x} * k};
        result.origin = -result.vector(origin);
        return result;
    }
};

} // namespace engine
