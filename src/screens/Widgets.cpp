/*
 * Makes the basic pieces of the UI: canvases, boxes, images, text styles, labels and bars. The
 * functions build on each other: image makes the picture that panels, ribbons, bars and pills
 * start from, heading is the base of the other looks, and cover is behind dim and blocker. Each
 * adds a child to the parent it is given and returns a reference, so that callers can adjust it
 * further.
 */
#include "screens/Widgets.h"

#include "framework/GlobalController.h"

namespace ui {
namespace {

constexpr float SMALLEST_SHARE = 0.6f; // of its size, for a label that must shrink
constexpr float OUTLINE = 0.11f;

Image& catchingTouches(Image& target)
{
    target.raycastTarget = true;
    return target;
}

} // namespace

Canvas& addCanvas(Object& root, Sorting sorting)
{
    return root.addChild("Canvas").add<Canvas>(Vec2{setting()._uiScreenWidth, setting()._uiScreenHeight}, sorting);
}

Object& layer(Object& parent, std::string name)
{
    return stretch(parent.addChild(std::move(name)));
}

Object& box(Object& parent, std::string name, Vec2 at, Vec2 size)
{
    Object& added = parent.addChild(std::move(name), at);
    added.size = size;
    return added;
}

// With the anchors in opposite corners, size is the difference from the parent's size. An inset of
// 1.2 gives -2.4, which leaves 1.2 free on each side; a negative inset reaches beyond the parent.
Object& stretch(Object& object, Vec2 inset)
{
    object.anchorMin = {0, 0};
    object.anchorMax = {1, 1};
    object.size = inset * -2.0f;
    return object;
}

Object& anchor(Object& object, Edge edge)
{
    // Edge must count the nine points row by row from the top left. Value 3 gives (0, 0.5), the
    // middle of the left side, and 8 gives (1, 0), the bottom right.
    object.anchorMin = object.anchorMax = Vec2{int(edge) % 3, 2 - int(edge) / 3} * 0.5f;
    return object;
}

Image& image(Object& parent, std::string_view name, Vec2 at)
{
    // Shows the first frame of the name, at its own size and pivot. It lets touches through;
    // panels turn that on again.
    auto& added = parent.addChild(std::string(name), at).add<Image>(frames(name)[0]);
    added.raycastTarget = false;
    added.setNativeSize();
    added.setNativePivot();
    return added;
}

Image& image(Object& parent, std::string_view name, Vec2 at, Vec2 size)
{
    Image& added = image(parent, name, at);
    // Replaces the native size, while the sprite's own pivot stays.
    added.object().size = size;
    return added;
}

ImageAnimation& animation(Object& parent, std::string_view name, Vec2 at, int frameRate)
{
    auto& added = image(parent, name, at).object().add<ImageAnimation>();
    added.init(frames(name));
    added.frameRate = frameRate;
    return added;
}

Image& panel(Object& parent, Vec2 at, Vec2 size)
{
    return catchingTouches(image(parent, "ui/panel", at, size));
}

Image& darkPanel(Object& parent, Vec2 at, Vec2 size)
{
    return catchingTouches(image(parent, "ui/panel-dark", at, size));
}

Image& cover(Object& parent, Color color)
{
    // Unlike image, this leaves raycastTarget as Image sets it, which is what lets blocker catch
    // touches while unseen.
    auto& added = layer(parent, "cover").add<Image>();
    added.color = color;
    return added;
}

Image& dim(Object& parent, float alpha)
{
    return cover(parent, withAlpha(NIGHT, alpha));
}

Image& blocker(Object& parent)
{
    return dim(parent, 0);
}

Look Look::aligned(Align align, VerticalAlign verticalAlign) const
{
    // Works on a copy, so a shared look isn't changed.
    Look changed = *this;
    changed.style.align = align;
    changed.style.verticalAlign = verticalAlign;
    return changed;
}

Look heading(float size, Color color)
{
    // Text may shrink to 0.6 of its size to fit: 10 goes down to 6.
    return {{.size = size, .minSize = size * SMALLEST_SHARE, .outlineColor = INK}, color};
}

Look title(float size, Color color)
{
    Look look = heading(size, color);
    look.style.outline = OUTLINE;
    return look;
}

Look body(float size, Color color)
{
    Look look = heading(size, color);
    look.style.weight = FontWeight::Regular;
    return look;
}

Look number(float size, Color color)
{
    Look look = heading(size, color);
    // A number stays on one line.
    look.style.wrap = false;
    return look;
}

Text& label(Object& parent, std::string_view text, Vec2 at, Vec2 size, const Look& look)
{
    auto& added = box(parent, "label", at, size).add<Text>(text, look.style);
    // The colour is not part of the style, so it is set separately.
    added.color = look.color;
    return added;
}

Text& ribbon(Object& parent, std::string_view text, Vec2 at, float width)
{
    return label(image(parent, "ui/ribbon", at, {width, 24}).object(), text, {0, 2}, {width - 28, 13}, title(11));
}

Slider& bar(Object& parent, Vec2 at, float width, std::string_view fill, std::string_view handle)
{
    constexpr float HEIGHT = 8;
    constexpr Vec2 RIM{1.2f};
    Object& track = image(parent, "ui/bar-track", at, {width, HEIGHT}).object();
    // The rim leaves a track 84 wide a groove of 81.6 by 5.6, which holds the fill and the handle.
    Object& groove = stretch(track.addChild("groove"), RIM);
    // Made with no size of its own, and handed to the slider below. An empty handle name passes
    // null.
    Object& filled = image(groove, fmt::format("ui/bar-{}", fill), {0, 0}, {0, 0}).object();
    return track.add<Slider>(&filled, handle.empty() ? nullptr : &image(groove, handle).object());
}

Pill& coinPill(Object& parent, Vec2 at, float width)
{
    constexpr float HEIGHT = 14;
    Object& back = image(parent, "ui/pill", at, {width, HEIGHT}).object();
    auto& pill = back.add<Pill>();
    // Half the height from the left edge, so the coin sits in the pill's round end.
    pill.icon = &anchor(image(back, "ui/coin", {HEIGHT / 2, 0}), Edge::Left);
    // At a width of 50 the text is 33 wide and moved 4.5 to the right, which leaves 13 for the
    // coin and 4 on the other side.
    pill.amount = &label(back, "0", {4.5f, 0}, {width - 17, HEIGHT}, number());
    return pill;
}

} // namespace ui
