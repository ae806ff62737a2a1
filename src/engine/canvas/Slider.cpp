/*
 * Keeps the value between 0 and the maximum and moves the anchors to match; lowering the maximum
 * to 5 brings a value of 8 down to 5.
 */
#include "engine/canvas/Slider.h"

#include <algorithm>

namespace engine {

void Slider::setValue(float value)
{
    _value = std::clamp(value, 0.0f, _maxValue);
    if (_fill) {
        _fill->anchorMin = {0, 0};
        _fill->anchorMax = {normalizedValue(), 1};
    }
    if (_handle)
        _handle->anchorMin.x = _handle->anchorMax.x = normalizedValue();
}

void Slider::setMaxValue(float maxValue)
{
    _maxValue = std::max(maxValue, 0.0f);
    setValue(_value);
}

} // namespace engine
