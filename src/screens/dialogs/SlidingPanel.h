#pragma once

#include "framework/Engine.h"

namespace engine {
class CanvasGroup;
}

/// A modal panel that fades and slides in over a dimmed screen. It moves in real time, so also during a pause.
///
/// Add it to a layer of a canvas. A subclass calls this awake() first and then builds under `content`.
class SlidingPanel : public Component {
public:
    Object* content = nullptr;
    CanvasGroup* group = nullptr;

    /// From the start of the opening until the end of the closing.
    bool isOpen() const { return object().isActive(); }

    void awake() override;

protected:
    void open(Action onOpened = {});
    /// Without `isTween` it is gone at once, and `onClosed` does not run.
    void close(bool isTween, Action onClosed = {});

    bool touchEnable = false; ///< True only while the panel stands fully open.

private:
    void slide(float alpha, Vec2 position, float time, Ease ease, Action onComplete);

    Tween _sequence;
};
