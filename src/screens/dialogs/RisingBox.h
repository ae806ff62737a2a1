#pragma once

#include "framework/Engine.h"

namespace engine {
class CanvasGroup;
}

/// What the dialog and the toast share: a message in a box that rises into place as it fades in.
class RisingBox : public Component {
public:
    Text* proText = nullptr;
    CanvasGroup* cg = nullptr;
    Object* rect = nullptr;

protected:
    static constexpr float FADE_TIME = 0.3f;

    /// Starts the rise afresh. The caller may add to its timeline.
    Sequence rise();
    void stopRising();

    std::optional<Sequence> _curSqs; ///< Set for as long as a message is up.
};
