#pragma once

#include "engine/core/Object.h"

namespace engine {

/// Shows a value from 0 to a maximum, from left to right. It takes no input.
class Slider : public Component {
public:
    /// The fill covers its share of its parent's rectangle, and the handle stands at that share of its own parent's.
    /// Either may be null.
    explicit Slider(Object* fill, Object* handle = nullptr) : _fill(fill), _handle(handle) {}

    float value() const { return _value; }
    /// Clamped to the range.
    void setValue(float value);
    float maxValue() const { return _maxValue; }
    void setMaxValue(float maxValue);
    float normalizedValue() const { return _maxValue > 0 ? _value / _maxValue : 0; }
    Object* fill() const { return _fill; }
    Object* handle() const { return _handle; }

    void awake() override { setValue(_value); }

private:
    Object* _fill;
    Object* _handle;
    float _value = 0;
    float _maxValue = 1;
};

} // namespace engine
