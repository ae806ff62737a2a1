#pragma once

#include "services/desktop/Overlay.h"

namespace engine {
class Slider;
}

/// The rewarded video: a clip of the game's own, with a countdown and a skip button.
class Video : public Overlay {
public:
    using OnClose = std::function<void(bool watched)>;

    static constexpr int SECONDS = 5;

    /// `onClose` runs exactly once.
    static Video& open(OnClose onClose);
    void skip() { close(false); }

    void awake() override;
    void update() override;

private:
    void close(bool watched);

    OnClose _onClose;
    Text* _countdown = nullptr;
    Slider* _progress = nullptr;
    int _ticks = 0;
};

/// The picture and the tune. It plays in real time.
void buildVideoClip(Object& screen);
