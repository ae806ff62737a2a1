#pragma once

#include "framework/Engine.h"

namespace engine {
class CanvasGroup;
}

/// Sets and fades the colour of sprites, images, texts, groups and materials. A fade to an alpha ends on the red, green
/// and blue that the target has at the call.
namespace ColorUtil {

inline constexpr Color ALPHA0{1, 1, 1, 0};

inline void toAlpha(Tinted& target, float alpha)
{
    target.color.a = alpha;
}

inline Tween doFade(Tinted& target, Color color, float time)
{
    return tween::color(target, color, time);
}

inline Tween doFade(Tinted& target, float alpha, float time)
{
    return doFade(target, withAlpha(target.color, alpha), time);
}

template <std::same_as<CanvasGroup> Group>
Tween doFade(Group& group, float alpha, float time)
{
    return tween::value(group.object(), group.alpha, alpha, time);
}

/// A material belongs to no object, so its fade ends with the scene at the latest.
inline Tween doFade(const MaterialPtr& material, Color color, float time)
{
    const auto show = [material, from = material->color, color](float t) { material->color = blend(from, color, t); };
    return tween::value(
        scene(), [] { return 0.0f; }, show, 1, time);
}

inline Tween doFade(const MaterialPtr& material, float alpha, float time)
{
    return doFade(material, withAlpha(material->color, alpha), time);
}

/// Every component of the target's own kind on its object and its active descendants.
template <std::derived_from<Tinted> Kind>
void toAlphaWithChildren(Kind& target, float alpha)
{
    for (Kind* each : target.object().template getAll<Kind>())
        toAlpha(*each, alpha);
}

template <std::derived_from<Tinted> Kind>
void doFadeWithChildren(Kind& target, float alpha, float time)
{
    for (Kind* each : target.object().template getAll<Kind>())
        doFade(*each, alpha, time);
}

inline void doFadeWithChildrenSpr(Object& tf, float alpha, float time)
{
    for (SpriteRenderer* each : tf.getAll<SpriteRenderer>())
        doFade(*each, alpha, time);
}

} // namespace ColorUtil
