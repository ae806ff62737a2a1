#pragma once

#include "framework/Engine.h"

/// Shows a value as the length of a rectangle and, if asked, as a number.
class Bar : public Component {
public:
    using OnSetPercent = std::function<void(float percent)>;

    /// `filled` has the length of a full bar. `label` carries a Text.
    explicit Bar(Object& filled, Object* label = nullptr, bool showsLabel = false, bool horizontal = true)
        : content(&filled), tf(label), isShowTxt(showsLabel), isHorizon(horizontal)
    {
    }

    Object* content;
    Object* tf;
    float maxVal = 1;
    bool isShowTxt;
    bool isHorizon;
    bool isShowMax = false; ///< "3/10" instead of "3".
    float tweenTime = 0.5f;
    OnSetPercent onSetPercent; ///< Told where a tween is going, when it starts.

    virtual float val() const { return _val; }
    virtual void setVal(float value);
    /// Runs on during a pause. The value itself changes when the tween ends.
    void tweenVal(float curVal);
    void setText(std::string_view s);

    void awake() override;

private:
    float& length() const { return isHorizon ? content->size.x : content->size.y; }
    float shareOf(float value) const { return maxVal > 0 ? value / maxVal : 0; }

    float initWidth = 0;
    float _val = 0;
};
