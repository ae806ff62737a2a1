#pragma once

#include "framework/Engine.h"

namespace engine {
class Button;
}

/// One step of a tutorial.
struct GuideData {
    Object* target = nullptr;   ///< A rectangle on a canvas, or else
    Object* target3D = nullptr; ///< an object in the world, with
    Vec2 size{0};               ///< the size of its hole in canvas units.
    Action callBack{};
    std::string content{};
    std::string guideAni = "1"; ///< The hand: "1" taps, "2" swipes.
};

/// The tutorial overlay: it darkens all but one target, and only a touch on that target ends the step.
class UIGuide : public Component {
public:
    Object* hole = nullptr;
    Text* describe = nullptr;
    Button* hotZone = nullptr;
    Object* hand = nullptr;

    void init(float UIwidth, float /*UIheight*/) { width = UIwidth / 2; }
    void show(GuideData d);
    void onClick();

    void awake() override;

private:
    void placeHole();
    void placeTextAndHand();

    GuideData guideData;
    RoutineHandle _lock;
    float width = 0; ///< The text stays within this distance of the centre.
    bool clickEnable = false;
};

/// The overlay, hidden and ready to show, in front of what the canvas holds so far.
UIGuide& addGuide(Object& canvas);
