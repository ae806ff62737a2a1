#pragma once

#include "framework/Engine.h"

/// The graveyard's background.
class HalloweenBg : public Component {
public:
    Object* brand = nullptr; ///< A signpost, which goes when the ghost comes.
    Object* pumpkin = nullptr;

    void start() override;
    void onGoustshow() const { brand->hide(); }
};
