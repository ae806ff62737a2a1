/*
 * Gives the sprite its own hue material and runs a yoyo tween between two hues on it.
 */
#include "effects/ToHSL.h"

#include "effects/OwnMaterial.h"

#include <limits>

void ToHSL::setVal(float hue)
{
    _val = hue;
    if (_m)
        _m->setFloat("_Hue", std::trunc(hue));
}

void ToHSL::start()
{
    _m = ownMaterial(object().getOrAdd<SpriteRenderer>(), "hue");
    setVal(float(minVal));
    if (loop <= 0)
        loop = std::numeric_limits<int>::max();
    tween::value(object(), _val, float(maxVal), duration).loops(loop, Loop::Yoyo).onUpdate([this] {
        // Fractions are kept here, while setVal() cuts 12.7 to 12.
        _m->setFloat("_Hue", _val);
    });
}
