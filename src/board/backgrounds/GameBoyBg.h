#pragma once

#include "board/backgrounds/BgMotion.h"

/// The arcade, whose cabinets start to spark when the console arrives.
class GameBoyBg : public BgMotion {
public:
    Object* effect = nullptr;

    void init() override;
    void onBossStart() { effect->show(); }
};
