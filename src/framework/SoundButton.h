#pragma once

#include "engine/canvas/Button.h"
#include "framework/Engine.h"

/// Clicks when it is pressed.
class SoundButton : public Button {
public:
    const AudioClip* downAudio = nullptr; ///< Instead of the shared click.

    void OnPointerDown(const PointerEvent& event) override;
};

class SoundButtonSetting : public Component {
public:
    explicit SoundButtonSetting(Graphic* second = nullptr) : targetGraphic(second) {}

    Graphic* targetGraphic;
};

/// Also tints a second graphic. Add the SoundButtonSetting that names it first.
class SoundButtonDouble : public SoundButton {
public:
    SoundButtonSetting* setting = nullptr;

    void awake() override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerExit(const PointerEvent& event) override;

private:
    void tintSecond(Color color) const;
};

/// Plays `downAudio`, or else the click that all buttons share.
void playButtonSound(const AudioClip* downAudio);
