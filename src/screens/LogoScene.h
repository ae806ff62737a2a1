#pragma once

#include "framework/Engine.h"

class ImageAnimation;

/// The logo, shown for three seconds before the title. It goes on a canvas.
class LogoScene : public Component {
public:
    ImageAnimation* ani = nullptr;
    const AudioClip* jump = nullptr;

    void awake() override;
    void start() override { startRoutine(timeline()); }

private:
    Routine timeline();
};
