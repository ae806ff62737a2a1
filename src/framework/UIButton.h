#pragma once

#include "engine/canvas/Button.h"
#include "framework/Engine.h"

class UIButtonSetting : public Component {
public:
    explicit UIButtonSetting(Object* moved = nullptr, Vec2 pressedAt = {0, 0}) : content(moved), downPos(pressedAt) {}

    Object* content;
    Vec2 downPos; ///< Where the content is while the button is held.
    bool hasSound = true;
};

/// Pushes its content down while it is held. Add its UIButtonSetting first.
class UIButton : public Button {
public:
    const AudioClip* downAudio = nullptr; ///< Instead of the shared click.
    UIButtonSetting* setting = nullptr;

    Vec2 originalPos() const { return _originalPos; }
    void setOriginalPos(Vec2 position) { _originalPos = position; }

    void awake() override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

private:
    Object* content() const { return setting ? setting->content : nullptr; }

    Vec2 _originalPos{0};
};
