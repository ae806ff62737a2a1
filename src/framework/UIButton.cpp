/*
 * A button that moves its content to a set position while pressed and back on release, with an
 * optional sound.
 */
#include "framework/UIButton.h"

#include "framework/SoundButton.h"

void UIButton::awake()
{
    Button::awake();
    setting = object().get<UIButtonSetting>();
    if (content())
        _originalPos = content()->position;
    else
        logDebug("{}buttonempty", object().name);
}

void UIButton::OnPointerDown(const PointerEvent& event)
{
    Button::OnPointerDown(event);
    // The position is absolute, not an offset. Having content implies having a setting, so no
    // further check is needed.
    if (content())
        content()->position = setting->downPos;
    if (setting && setting->hasSound)
        playButtonSound(downAudio);
}

void UIButton::OnPointerUp(const PointerEvent& event)
{
    Button::OnPointerUp(event);
    if (content())
        content()->position = _originalPos;
}
