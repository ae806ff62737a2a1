#pragma once

#include "screens/dialogs/SlidingPanel.h"

namespace engine {
class Slider;
}

/// The pause panel: the run's progress, the switches, and the ways back to the game and to the hub.
class PauseView : public SlidingPanel {
public:
    Image* titleImg = nullptr;
    Slider* slider = nullptr;
    Object* keyboadObj = nullptr; ///< The marks behind the chosen control mode.
    Object* touchObj = nullptr;
    Text* buttonText = nullptr;
    Text* swipeText = nullptr;
    Image* musicIcon = nullptr;
    Image* soundIcon = nullptr;

    /// The caller has paused the game.
    void show();
    /// With `isTween` the game resumes once the panel has gone; without, it only disappears.
    void hide(bool isTween);
    void setBtn();

    void onClickPlay();
    void onClickBack();
    void onClickMusic();
    void onClickSound();
    void onClickOperation();

    void awake() override;

private:
    void markOperation();
    void buildOperationSwitch(Object& panel);

    Text* _resumeText = nullptr;
    bool _resuming = false;
};
