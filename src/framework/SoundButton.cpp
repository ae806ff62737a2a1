/*
 * Buttons that play a sound when pressed, one of which also tints a second graphic. The handlers
 * call their base class first and then add their own effect, so the sound and the tint build on
 * the normal button behaviour.
 */
#include "framework/SoundButton.h"

#include "services/AudioController.h"

void playButtonSound(const AudioClip* downAudio)
{
    audio().play(downAudio ? downAudio : global().prefabSetting->buttonAudio);
}

void SoundButton::OnPointerDown(const PointerEvent& event)
{
    Button::OnPointerDown(event);
    playButtonSound(downAudio);
}

void SoundButtonDouble::awake()
{
    SoundButton::awake();
    setting = object().get<SoundButtonSetting>();
    // A missing setting or graphic is only logged: tintSecond then does nothing and the button
    // still clicks.
    if (!setting || !setting->targetGraphic)
        logError("{}buttonempty", object().name);
    tintSecond(normalColor);
}

void SoundButtonDouble::OnPointerDown(const PointerEvent& event)
{
    SoundButton::OnPointerDown(event);
    tintSecond(pressedColor);
}

void SoundButtonDouble::OnPointerUp(const PointerEvent& event)
{
    SoundButton::OnPointerUp(event);
    tintSecond(normalColor);
}

void SoundButtonDouble::OnPointerExit(const PointerEvent& event)
{
    SoundButton::OnPointerExit(event);
    // Leaving the button ends the pressed tint without waiting for the release.
    tintSecond(normalColor);
}

void SoundButtonDouble::tintSecond(Color color) const
{
    if (setting && setting->targetGraphic)
        setting->targetGraphic->tint = color;
}
