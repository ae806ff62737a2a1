/*
 * Holds small pieces that panels share: a colour blink driven by its owner's ticks, and helpers
 * that fit titles, run progress and icons to what they currently show.
 */
#include "screens/play/PanelPieces.h"

#include "framework/GlobalController.h"
#include "hero/RoleSetting.h"
#include "screens/Widgets.h"

// Must come before step(), which writes through the pointer kept here. The blink goes on from its
// current colour rather than the first.
void ColorBlink::attach(Image& face)
{
    colorChangeTarget = &face;
    face.color = btnColor[frameCount];
}

void ColorBlink::step()
{
    constexpr float PERIOD = 0.2f;
    lastTime += TICK;
    if (lastTime <= PERIOD)
        return;
    // Keeps the excess, so the pace doesn't drift: 0.21 leaves 0.01 towards the next colour.
    lastTime = std::fmod(lastTime, PERIOD);
    frameCount = (frameCount + 1) % btnColor.size();
    colorChangeTarget->color = btnColor[frameCount];
}

void showTitle(Image& image, const Sprite* title)
{
    constexpr float HEIGHT = 30; // all but the English ones are drawn at twice this
    image.sprite = title;
    image.setNativeSize();
    // A title 60 high is scaled by 0.5 and one 30 high by 1. The width follows in proportion.
    image.object().scale = Vec2{HEIGHT / title->size().y};
}

Slider& addRunProgress(Object& parent, Vec2 at)
{
    ui::image(parent, "ui/icon-crown", at + Vec2{43, 1});
    return ui::bar(parent, at - Vec2{5, 0}, 78, "gold", "ui/star");
}

void showRunProgress(Slider& bar, int score, int ceiling)
{
    // The maximum goes first, so that the score is set against this run's range and not the
    // previous one.
    bar.setMaxValue(float(ceiling));
    bar.setValue(float(score));
    Image& handle = *bar.handle()->get<Image>();
    handle.sprite = global().roleSetting->curRoleData().roleSprData.icon;
    handle.setNativeSize();
}

void placeBeside(Object& icon, Text& amount, float gap)
{
    // Measures the text as shown, so call it again after the amount changes. For a text at 0 that
    // is 20 wide, a gap of 10 puts the icon's centre at -15, 5 left of the text's edge.
    icon.position.x = amount.object().position.x - (amount.shownRect().size().x + gap) / 2;
}
