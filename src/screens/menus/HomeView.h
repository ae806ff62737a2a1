#pragma once

#include "framework/TimerManager.h"

/// The title screen. A tap leads to the intro the first time, and to the hub after that.
class HomeView : public Component, public common::ITimerEvent {
public:
    Object* target = nullptr; ///< The title's picture.
    SpriteRenderer* fading = nullptr;
    Text* privacy = nullptr;
    Text* swipeText = nullptr;
    Text* arrowsText = nullptr;
    Text* tapToStart = nullptr;
    Image* title = nullptr;
    const AudioClip* effectAudio = nullptr;

    void onclickPrivacy();
    RoutineHandle delayCall(float delay, Action callback) { return after(delay, std::move(callback)); }

    void awake() override;
    void start() override;
    void onUpdate() override;

private:
    void loadScene();
};
