#include "screens/dialogs/UIGuide.h"

#include "engine/motion/Animator.h"
#include "framework/GlobalController.h"
#include "framework/SoundButton.h"
#include "screens/Widgets.h"
#include "screens/dialogs/Hole.h"

#include <algorithm>

namespace {

constexpr float LOCK_TIME = 0.5f;
constexpr float TEXT_MARGIN = 8;
constexpr float TEXT_FROM_HOLE = 45;
constexpr float HAND_FROM_TEXT = 20;
constexpr Vec2 DARK_SIZE{4000}; // reaches every corner from anywhere on the screen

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
    constexpr float AWAY = 9, ON = 18, SWIPE = 14;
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
    hand->scale = {1, towardsHole};
}

void UIGuide::placePlate()
{
    _plate->setActive(!guideData.content.empty());
    _plate->position = describe->object().position;
    _plate->size = describe->shownRect().size() + Vec2{12, 7};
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
