/*
 * Builds the game's buttons and ties each to its name and action. A push button has a root that
 * stands still, with a touch area, a base and a face on it; textButton and iconButton put a
 * caption or an icon on the face, so it moves along when pressed. Hue picks the sprites of both
 * layers. imageButton uses a single picture instead, and makeButton turns an existing object into
 * a button.
 */
#include "framework/SoundButton.h"
#include "screens/Widgets.h"

namespace ui {
namespace {

// Indexed by the value of Hue, so the order must match the enum.
constexpr std::array HUE_NAMES{"green", "gold", "lilac", "red", "grey", "white"};
constexpr float PRESS_SHARE = 0.8f; // of the way from the face down to the base
constexpr float FINGER_ROOM = 1.5f; // a touch this far outside still counts

/// The face moves under the finger, so touches are caught by an unseen area that stands still.
void addTouchArea(Object& button, float depth)
{
    // For a depth of 3 the area is 3 wider and 6 taller than the button and sits 1.5 lower: it
    // reaches 1.5 above the face and 1.5 below the base.
    Object& area = stretch(blocker(button).object(), -Vec2{FINGER_ROOM, FINGER_ROOM + depth / 2});
    area.position.y = -depth / 2;
}

template <class Kind>
Kind& wire(Kind& button, std::string name, Action action)
{
    button.label = std::move(name);
    button.onClick = std::move(action);
    return button;
}

PushButton& pushButton(Object& root, std::string_view shape, float depth)
{
    addTouchArea(root, depth);
    Image& base = image(root, "ui/white", {0, -depth});
    Image& face = image(root, "ui/white");
    // stretch leaves the position alone, so the base keeps its offset below the face.
    stretch(base.object());
    stretch(face.object());

    // With a depth of 3, the face sinks by 2.4 and 0.6 of the base still shows.
    root.add<UIButtonSetting>(&face.object(), Vec2{0, -depth * PRESS_SHARE});
    auto& button = root.add<PushButton>(shape);
    button.base = &base;
    button.targetGraphic = button.face = &face;
    button.pressedColor = rgb(0xeeeeee);
    return button;
}

} // namespace

void PushButton::setHue(Hue hue)
{
    // The shape "ui/button-" in gold gives "ui/button-gold" and "ui/button-gold-base".
    const std::string name = _shape + HUE_NAMES[std::size_t(hue)];
    face->sprite = sprite(name);
    base->sprite = sprite(name + "-base");
    if (!caption)
        return;
    // Only the colour and outline are taken, so the caption keeps the size it was made with.
    const Look look = hue == Hue::Green || hue == Hue::Red ? title() : heading();
    caption->color = look.color;
    caption->style.outline = look.style.outline;
}

PushButton& textButton(Object& parent, std::string_view caption, Vec2 at, Vec2 size, Hue hue, std::string name,
                       Action action)
{
    constexpr Vec2 PADDING{10, 4};
    // box gets a copy of the name, because wire moves it away at the end.
    PushButton& button = pushButton(box(parent, name, at, size), "ui/button-", 3);
    // Must exist before setHue, which colours it.
    button.caption = &label(button.face->object(), caption, {0, 0}, size - PADDING, heading(size.y / 2));
    button.setHue(hue);
    return wire(button, std::move(name), std::move(action));
}

PushButton& addIcon(PushButton& button, std::string_view icon)
{
    constexpr float ROOM = 14;
    button.icon = &anchor(image(button.face->object(), fmt::format("ui/icon-{}", icon), {12, 0}), Edge::Left);
    // The button must have a caption. It becomes 16 narrower and moves 7 to the right, so its left
    // side gives up 15 to the icon and its right side 1.
    button.caption->object().size.x -= ROOM + 2;
    button.caption->object().position.x += ROOM / 2;
    return button;
}

PushButton& iconButton(Object& parent, std::string_view icon, Vec2 at, Hue hue, std::string name, Action action)
{
    PushButton& button = pushButton(box(parent, name, at, {20, 20}), "ui/round-", 2);
    button.icon = &image(button.face->object(), fmt::format("ui/icon-{}", icon));
    button.setHue(hue);
    return wire(button, std::move(name), std::move(action));
}

UIButton& imageButton(Object& parent, std::string_view spriteName, Vec2 at, std::string name, Action action)
{
    constexpr float DIP = 1;
    Object& root = box(parent, name, at, frames(spriteName)[0]->size());
    addTouchArea(root, DIP);
    Image& picture = image(root, spriteName);
    // image set the sprite's own pivot; taking the root's lines the picture up with the touch
    // area.
    picture.object().pivot = root.pivot;
    root.add<UIButtonSetting>(&picture.object(), Vec2{0, -DIP});
    auto& button = root.add<UIButton>();
    button.targetGraphic = &picture;
    return wire(button, std::move(name), std::move(action));
}

Button& makeButton(Object& object, std::string name, Action action)
{
    // Touches need a graphic to land on, so an object without one gets an unseen image.
    if (auto* graphic = object.get<Graphic>())
        graphic->raycastTarget = true;
    else
        object.add<Image>().color.a = 0;
    return wire(object.add<SoundButton>(), std::move(name), std::move(action));
}

} // namespace ui
