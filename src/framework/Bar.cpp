/*
 * Scales a rectangle's length by the share of a maximum.
 */
#include "framework/Bar.h"

#include "engine/canvas/Text.h"

#include <algorithm>

void Bar::awake()
{
    // Every later length derives from this one: a bar 200 long at 3 of 10 becomes 60.
    initWidth = length();
    if (tf && !isShowTxt)
        tf->hide();
}

void Bar::setVal(float value)
{
    _val = std::max(std::min(value, maxVal), 0.0f);
    length() = initWidth * shareOf(_val);
    if (isShowTxt)
        setText(isShowMax ? fmt::format("{}/{}", _val, maxVal) : fmt::format("{}", _val));
}

void Bar::tweenVal(float curVal)
{
    if (curVal == val())
        return;
    // Only the length is tweened; setVal() then clamps the value and updates the label.
    tween::value(*content, length(), initWidth * shareOf(curVal), tweenTime).unscaled().onComplete([this, curVal] {
        setVal(curVal);
    });
    fire(onSetPercent, shareOf(curVal));
}

void Bar::setText(std::string_view s)
{
    if (Text* text = tf ? tf->get<Text>() : nullptr)
        text->setText(s);
}
