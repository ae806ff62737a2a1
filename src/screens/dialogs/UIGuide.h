#pragma once

#include "framework/Engine.h"

#include <optional>
#include <vector>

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
    /// World rectangles of what the step explains, which neither the hand nor the text may cover.
    std::vector<Rect> keepClear{};
};

/// The tutorial overlay: it darkens all but one target, and only a touch on that target ends the step.
class UIGuide : public Component {
public:
    Object* hole = nullptr;
    Text* describe = nullptr;
    Button* hotZone = nullptr;
    Object* hand = nullptr;

    void init(float UIwidth, float UIheight)
    {
        width = UIwidth / 2;
        height = UIheight / 2;
    }
    void show(GuideData d);
    void onClick();

    void awake() override;

private:
    void placeHole();
    void placeTextAndHand();
    Rect handArea(Vec2 side) const;
    std::optional<Vec2> freeTextPlace(Vec2 handSide);
    void placePlate();
    Rect textArea(Vec2 at);
    bool coversKept(const Rect& area) const;
    /// On the screen, and covering nothing kept clear.
    bool isFree(const Rect& area) const;

    GuideData guideData;
    Object* _plate = nullptr; ///< Behind the text, which may stand on other words.
    RoutineHandle _lock;
    std::vector<Rect> _keepClear; ///< The step's, in the overlay's space.
    float width = 0;              ///< The text stays within this distance of the centre.
    float height = 0;             ///< A hand or a text moved off its usual place stays within this and `width`.
    bool clickEnable = false;
};

/// The overlay, hidden and ready to show, in front of what the canvas holds so far.
UIGuide& addGuide(Object& canvas);
