#pragma once

// The pieces that screens are made of. Lengths are canvas units (144 x 256 at 9:16), with y up from the parent's
// centre. Each function adds a child to `parent`, in front of the earlier ones. Only panels, blockers and buttons
// catch touches.

#include "engine/canvas/Canvas.h"
#include "engine/canvas/Slider.h"
#include "engine/canvas/Text.h"
#include "framework/ImageAnimation.h"
#include "framework/UIButton.h"

namespace ui {

inline constexpr Color INK = rgb(0x2a1b3d);    ///< Text on cream and on buttons.
inline constexpr Color CREAM = rgb(0xfff8e7);  ///< Text on anything dark.
inline constexpr Color ACCENT = rgb(0xc9691a); ///< Text that stands out on cream.
inline constexpr Color GOLD = rgb(0xffd23f);   ///< Text that stands out on dark.
inline constexpr Color ORANGE = rgb(0xff8c42);
inline constexpr Color RED = rgb(0xf2545b);
inline constexpr Color GREEN = rgb(0x6fd08c);
inline constexpr Color TEAL = rgb(0x5fe0d8);
inline constexpr Color LILAC = rgb(0xb3a6f2);
inline constexpr Color PLUM = rgb(0x43306f);
inline constexpr Color NIGHT = rgb(0x15102b);

// Layout

/// A canvas of the game's interface size.
Canvas& addCanvas(Object& root, Sorting sorting = {SortingLayer::Interface});
/// An empty child that covers its parent: the root of a view.
Object& layer(Object& parent, std::string name);
/// An empty child with a rectangle of its own.
Object& box(Object& parent, std::string name, Vec2 at, Vec2 size);
/// Makes the object cover its parent, less `inset` on every side.
Object& stretch(Object& object, Vec2 inset = {0, 0});

enum class Edge { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

/// From now on the object's position counts from that point of its parent, whatever the window's shape.
Object& anchor(Object& object, Edge edge);

template <std::derived_from<Component> Widget>
Widget& anchor(Widget& widget, Edge edge)
{
    anchor(widget.object(), edge);
    return widget;
}

// Pictures

/// The named sprite, or an animation's first frame, at its own size and pivot.
Image& image(Object& parent, std::string_view name, Vec2 at = {0, 0});
Image& image(Object& parent, std::string_view name, Vec2 at, Vec2 size);
/// It is not playing yet.
ImageAnimation& animation(Object& parent, std::string_view name, Vec2 at = {0, 0}, int frameRate = 8);
Image& panel(Object& parent, Vec2 at, Vec2 size);
Image& darkPanel(Object& parent, Vec2 at, Vec2 size);
/// Covers its parent with one plain quad and catches every touch. An opaque colour is the cheapest to draw.
Image& cover(Object& parent, Color color);
Image& dim(Object& parent, float alpha = 0.72f);
/// Catches every touch and draws nothing.
Image& blocker(Object& parent);

// Text

struct Look {
    TextStyle style;
    Color color;

    Look aligned(Align align, VerticalAlign verticalAlign = VerticalAlign::Middle) const;
};

/// Bold, with an ink outline: readable on anything.
Look title(float size = 14, Color color = CREAM);
Look heading(float size = 9, Color color = INK);
Look body(float size = 8, Color color = INK);
/// Bold, and never wrapped.
Look number(float size = 9, Color color = CREAM);

/// It wraps and shrinks to stay inside a box of `size`, centred on `at`.
Text& label(Object& parent, std::string_view text, Vec2 at, Vec2 size, const Look& look = body());
/// A heading on a ribbon, which is the text's parent.
Text& ribbon(Object& parent, std::string_view text, Vec2 at, float width);

// Buttons. `name` is what tools call one: "PauseView.onClickPlay".

enum class Hue { Green, Gold, Lilac, Red, Grey, White };

/// A face that presses onto its base. Whatever is added to the face moves with it.
class PushButton : public UIButton {
public:
    /// `shape` is the start of its sprites' names.
    explicit PushButton(std::string_view shape) : _shape(shape) {}

    Image* base = nullptr;
    Image* face = nullptr;
    Text* caption = nullptr; ///< Of a text button.
    Image* icon = nullptr;   ///< Of an icon button.

    void setHue(Hue hue);

private:
    std::string _shape;
};

inline constexpr Vec2 LARGE_BUTTON{78, 24};
inline constexpr Vec2 SMALL_BUTTON{58, 18};

PushButton& textButton(Object& parent, std::string_view caption, Vec2 at, Vec2 size, Hue hue, std::string name,
                       Action action);
/// Puts an icon at the left end of a text button, and moves the caption aside.
PushButton& addIcon(PushButton& button, std::string_view icon);
/// A round one. `icon` is "pause" for the sprite "ui/icon-pause".
PushButton& iconButton(Object& parent, std::string_view icon, Vec2 at, Hue hue, std::string name, Action action);
/// A bare sprite that dips when it is pressed; the image is its `targetGraphic`.
UIButton& imageButton(Object& parent, std::string_view spriteName, Vec2 at, std::string name, Action action);
/// Makes a button, with the click, of an object that has a rectangle.
Button& makeButton(Object& object, std::string name, Action action);

// Meters

/// `fill` is "red", "gold" or "green". With a `handle` sprite, that rides on the fill's end.
Slider& bar(Object& parent, Vec2 at, float width, std::string_view fill = "red", std::string_view handle = {});

/// An icon and a number on a dark pill.
class Pill : public Component {
public:
    Image* icon = nullptr;
    Text* amount = nullptr;
};

Pill& coinPill(Object& parent, Vec2 at, float width = 44);

} // namespace ui
