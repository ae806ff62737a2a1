#pragma once

#include "framework/Engine.h"

/// The five-second clip that plays over the suspended game.
class Video : public Component {
public:
    using OnClose = std::function<void(bool watched)>;

    static Video& open(OnClose onClose);
    void skip() { close(false); }
    void update() override;

private:
    void close(bool watched);

    OnClose _onClose;
    int _ticks = 0;
};
