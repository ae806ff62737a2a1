#include "screens/dialogs/UIGuide.h"

#include "engine/motion/Animator.h"
#include "framework/GlobalController.h"
#include "framework/SoundButton.h"
#include "screens/Widgets.h"
#include "screens/dialogs/Hole.h"

#include <algorithm>
#include <optional>

namespace {

constexpr float LOCK_TIME = 0.5f;
constexpr float TEXT_MARGIN = 8;
constexpr float TEXT_FROM_HOLE = 45;
constexpr float HAND_FROM_TEXT = 20;
// From the hole's edge to the hand's pivot.
constexpr float HAND_FROM_HOLE = TEXT_FROM_HOLE - HAND_FROM_TEXT;
constexpr Vec2 DARK_SIZE{4000}; // reaches every corner from anywhere on the screen
constexpr float RIM = 2;        // the frame stands this far outside the hole
constexpr Vec2 PLATE_MARGIN{12, 7};
constexpr float TEXT_GAP = 3; // between the frame and a text that has the hand beside it
constexpr float SEARCH_STEP = 2;

// The hand's art: the finger rests AWAY from the hand's pivot and taps as far as ON; the glove's cuff is GLOVE_BACK
// behind the finger, and the glove is never wider than twice GLOVE_SIDE.
constexpr float AWAY = 9, ON = 18, SWIPE = 14;
constexpr float GLOVE_BACK = 11.2f, GLOVE_SIDE = 11;
/// How far the hand reaches out from the hole's edge: its cuff, when the finger rests.
constexpr float HAND_LENGTH = HAND_FROM_HOLE - (AWAY - GLOVE_BACK);

Rect around(Vec2 centre, Vec2 half)
{
    return {centre - half, centre + half};
}

Rect grown(Rect area, float by)
{
    return {area.min - Vec2{by}, area.max + Vec2{by}};
}

/// A player who is shown a swipe will swipe, so a touch that begins in the hole may end anywhere.
class HotZone : public SoundButton {
public:
    void OnPointerUp(const PointerEvent& event) override
    {
        SoundButton::OnPointerUp(event);
        if (isLive())
            fire(onClick);
    }
    void OnPointerClick(const PointerEvent&) override {}
};

/// The finger points up, towards the hole.
void buildHand(Object& hand)
{
    Object& finger = hand.addChild("finger", {0, AWAY});
    Image& ring = ui::image(finger, "ui/tap-ring", {0, 11});
    Object& raised = ui::image(finger, "ui/hand").object();
    Object& pressed = ui::image(finger, "ui/hand-pressed").object();
    ring.color.a = 0;
    pressed.hide();

    auto& animator = finger.add<Animator>();
    animator.state("1", 1)
        .position(finger, {{0, {0, AWAY}}, {0.35f, {0, ON}}, {0.55f, {0, ON}}, {1, {0, AWAY}}})
        .active(raised, {{0, true}, {0.35f, false}, {0.55f, true}})
        .active(pressed, {{0, false}, {0.35f, true}, {0.55f, false}})
        .scale(ring.object(), {{0.35f, Vec2{0.4f}}, {0.75f, Vec2{1.4f}, Ease::OutQuad}})
        .alpha(ring, {{0.33f, 0}, {0.35f, 1}, {0.75f, 0}})
        .loop();
    animator.state("2", 1.4f)
        .position(finger, {{0, {-SWIPE, AWAY}},
                           {0.25f, {-SWIPE, ON}},
                           {0.8f, {SWIPE, ON}},
                           {1, {SWIPE, AWAY}},
                           {1.4f, {-SWIPE, AWAY}}})
        .alpha(ring, {{0.2f, 0}, {0.3f, 1}, {0.8f, 1}, {0.9f, 0}})
        .loop();
}

} // namespace

void UIGuide::show(GuideData d)
{
    guideData = std::move(d);
    clickEnable = false;
    object().show();
    _lock.stop();
    _lock = after(LOCK_TIME, [this] { clickEnable = true; });
    placeHole();
    placeTextAndHand();
    placePlate();
    hand->child(0).get<Animator>()->play(guideData.guideAni);
}

void UIGuide::onClick()
{
    if (!std::exchange(clickEnable, false))
        return;
    object().hide();
    fire(guideData.callBack);
}

void UIGuide::placeHole()
{
    if (guideData.target) {
        const Rect area = boundsOf(worldRect(*guideData.target), object().worldTransform().inverse());
        hole->size = area.size();
        hole->position = area.center();
    } else {
        hole->size = guideData.size;
        hole->setWorldPosition(guideData.target3D->worldPosition());
    }
    hotZone->object().size = hole->size;
    hotZone->object().position = hole->position;
}

void UIGuide::placeTextAndHand()
{
    describe->setText(guideData.content);
    describe->object().size.x = 2 * (width - TEXT_MARGIN); // a longer text wraps
    const float room = std::max(width - describe->preferredWidth() / 2 - TEXT_MARGIN, 0.0f);
    const Vec2 at = hole->position;
    Vec2& text = describe->object().position;
    text = {std::clamp(at.x, -room, room), 0};
    if (at.y == 0)
        return;

    const float towardsHole = at.y > 0 ? 1 : -1;
    text.y = at.y - towardsHole * (hole->size.y / 2 + TEXT_FROM_HOLE);
    hand->position = {at.x, text.y + towardsHole * HAND_FROM_TEXT};
    hand->rotation = 0;
    hand->scale = {1, towardsHole};

    // That is the usual place. When the hand or the text would cover what the step explains, the hand moves to
    // another side of the hole and the text to the free place nearest to the hole.
    const Affine toOverlay = object().worldTransform().inverse();
    _keepClear.clear();
    for (const Rect& area : guideData.keepClear)
        _keepClear.push_back(boundsOf(area, toOverlay));
    const Vec2 usualSide{0, -towardsHole};
    if (!coversKept(handArea(usualSide)) && (guideData.content.empty() || !coversKept(textArea(text))))
        return;

    // A hand that comes in from the nearer edge of the screen keeps clear of the target's neighbours.
    const Vec2 outer{at.x >= 0 ? 1.0f : -1.0f, 0};
    std::optional<Vec2> bestSide, bestText;
    for (const Vec2 side : {outer, -outer, usualSide, -usualSide}) {
        if (!isFree(handArea(side)))
            continue;
        if (guideData.content.empty()) {
            bestSide = side;
            break;
        }
        const std::optional<Vec2> place = freeTextPlace(side);
        if (place && (!bestText || distance(*place, at) < distance(*bestText, at))) {
            bestSide = side;
            bestText = place;
        }
    }
    if (!bestSide)
        return; // nowhere is free, and the usual place is the least surprising
    if (bestText)
        text = *bestText;
    hand->position = at + *bestSide * (hole->size * 0.5f + HAND_FROM_HOLE);
    hand->rotation = bestSide->x * 90;
    hand->scale = {1, bestSide->y > 0 ? -1.0f : 1.0f}; // flipped to point down, as in the usual place
}

/// The area that the hand sweeps on that side of the hole, pointing at it.
Rect UIGuide::handArea(Vec2 side) const
{
    const Vec2 edge = hole->position + side * hole->size * 0.5f;
    return boundsOf(Rect{{0, -GLOVE_SIDE}, {HAND_LENGTH, GLOVE_SIDE}}, Affine{side, {side.y, side.x}, edge});
}

/// The free place for the text nearest to the hole, with the hand on that side of it: beyond the hand when it
/// stands above or below, and otherwise above or below the hole. Each height is searched outwards from the text's
/// usual column.
std::optional<Vec2> UIGuide::freeTextPlace(Vec2 handSide)
{
    const Vec2 at = hole->position;
    const Rect frame = grown(around(at, hole->size * 0.5f), RIM);
    const Rect handSpan = handArea(handSide);
    const float halfHeight = textArea({0, 0}).max.y;
    const float room = std::max(width - describe->preferredWidth() / 2 - TEXT_MARGIN, 0.0f);
    const float column = std::clamp(at.x, -room, room);
    const float middleward = at.y > 0 ? -1 : 1;
    const std::vector<float> sides = handSide.y != 0 ? std::vector{handSide.y} : std::vector{middleward, -middleward};
    for (float away = TEXT_GAP + halfHeight; away <= 2 * height; away += SEARCH_STEP) {
        for (const float vertical : sides) {
            const float y = (vertical > 0 ? frame.max.y : frame.min.y) + vertical * away;
            for (float shift = 0; shift <= 2 * room; shift += SEARCH_STEP) {
                for (const float x : {column - shift, column + shift}) {
                    const Rect area = textArea({x, y});
                    if (std::abs(x) <= room && isFree(area) && !area.overlaps(handSpan) && !area.overlaps(frame))
                        return Vec2{x, y};
                }
            }
        }
    }
    return std::nullopt;
}

Rect UIGuide::textArea(Vec2 at)
{
    return around(at, (describe->shownRect().size() + PLATE_MARGIN) * 0.5f);
}

bool UIGuide::coversKept(const Rect& area) const
{
    return std::ranges::any_of(_keepClear, [&](const Rect& each) { return each.overlaps(area); });
}

bool UIGuide::isFree(const Rect& area) const
{
    const bool onScreen = area.min.x >= -width && area.max.x <= width && area.min.y >= -height && area.max.y <= height;
    return onScreen && !coversKept(area);
}

void UIGuide::placePlate()
{
    _plate->setActive(!guideData.content.empty());
    _plate->position = describe->object().position;
    _plate->size = describe->shownRect().size() + PLATE_MARGIN;
}

void UIGuide::awake()
{
    init(setting()._uiScreenWidth, setting()._uiScreenHeight);

    Object& zone = object().addChild("hotZone");
    zone.add<Image>().color.a = 0;
    hotZone = &zone.add<HotZone>();
    hotZone->label = "UIGuide.onClick";
    hotZone->onClick = [this] { onClick(); };

    hole = &object().addChild("hole");
    ui::box(*hole, "dark", {0, 0}, DARK_SIZE).add<HoleImage>().color = withAlpha(ui::NIGHT, 0.72f);
    Image& rim = ui::image(*hole, "ui/hole-frame");
    ui::stretch(rim.object(), {-2, -2});
    hole->add<Hole>(&rim);

    _plate = &ui::image(object(), "ui/toast").object();
    describe = &ui::label(object(), {}, {0, 0}, {0, 30}, ui::title(10));
    hand = &object().addChild("hand");
    buildHand(*hand);
    object().hide();
}

UIGuide& addGuide(Object& canvas)
{
    return ui::layer(canvas, "UIGuide").add<UIGuide>();
}
