/*
 * Builds frame lists from picked drawings, and runs a material's dissolve amount from 0 to 1.
 */
#include "bosses/Figures.h"

Frames inOrder(const Frames& drawn, std::initializer_list<int> order)
{
    Frames::List list;
    for (const int index : order)
        list.push_back(drawn[index]);
    return Frames(std::move(list));
}

Tween dissolve(Object& owner, const MaterialPtr& material, float time)
{
    const auto whole = [] { return 0.0f; };
    const auto show = [material](float amount) { material->setFloat("_Amount", amount); };
    // Set at once, so that the material starts whole before the tween's first step.
    show(whole());
    return tween::value(owner, whole, show, 1, time);
}
