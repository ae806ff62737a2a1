#pragma once

#include "framework/Engine.h"

class ImageAnimation;

/// A spinner over a dimmed screen, for a layer of a canvas. It hides itself until it is asked for.
class GlobalLoadingView : public Component {
public:
    ImageAnimation* ani = nullptr;

    void show();
    void hide();

    void awake() override;
    void start() override;
};
