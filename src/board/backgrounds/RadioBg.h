#pragma once

#include "board/backgrounds/BgMotion.h"

/// The night club's lighting, which the radio works during its fight.
class RadioBg : public BgMotion {
public:
    Object* FloorRow = nullptr; ///< Marks the board's rows as lanes.
    Animator* light1 = nullptr;
    Animator* light2 = nullptr;

    void init() override { FloorRow->hide(); }
    void playRapLight() { playLights("2"); }
    void playTangleLight() { playLights("3"); }

private:
    void playLights(std::string_view state);
};
