/*
 * Plays a short celebration of either an amount of coins or a picture. Both entry points go
 * through flash(), which stops what is still running, hides both prizes, shows the chosen one and
 * turns the rays behind it. They then reset the prize's own look and start its movement. The rays
 * take one second, after which the prize fades out in 0.2 seconds.
 */
#include "screens/dialogs/DoubleRewardView.h"

#include "engine/render/ParticleSystem.h"
#include "framework/ColorUtil.h"
#include "screens/Widgets.h"
#include "services/AudioController.h"

namespace {

constexpr float RISE_TIME = 0.5f;
constexpr float RISE_HEIGHT = 40;
constexpr float FADE_TIME = 0.2f;
constexpr Color YELLOW{1, 0.92f, 0.016f, 1};

// The burst and 60 a second for 0.45 seconds make about 41 coins. One shot straight up at 230
// climbs some 70 units before gravity turns it.
ParticleSettings coinFountain()
{
    return {.sprites = frames("ui/coin-spin"),
            .burst = 14,
            .rate = 60,
            .duration = 0.45f,
            .lifetime = {0.9f, 1.2f},
            .speed = {110, 230},
            .direction = {50, 130},
            .area = {50, 8},
            .gravity = {0, -380},
            .size = {8, 13},
            .spin = {-240, 240},
            .fadeOut = 0.2f,
            .sortingLayer = SortingLayer::Interface};
}

} // namespace

void DoubleRewardView::init(int val)
{
    flash(*coinNum);
    coinRain->play();
    coinNum->setText(fmt::format("+ {}", val));
    // The last celebration left the text transparent and raised, so colour and position are both
    // set again.
    coinNum->color = YELLOW;
    coinNum->object().position = {0, 0};
    tween::moveLocalY(coinNum->object(), RISE_HEIGHT, RISE_TIME).ease(Ease::OutQuad);
}

void DoubleRewardView::showImg(Frames sprs)
{
    flash(img->spr());
    img->play(std::move(sprs), ENDLESS);
    // Comes after play(), so that the size is taken from the new frames.
    img->spr().setNativeSize();
    img->spr().color = WHITE;
    img->object().scale = {0, 0};
    tween::scale(img->object(), {1, 1}, RISE_TIME);
}

void DoubleRewardView::flash(Tinted& prize)
{
    // Comes first, or an earlier celebration's tweens would go on changing what is reset below.
    tween::killAll(object(), true);
    coinNum->object().hide();
    img->object().hide();
    prize.object().show();

    Object& rays = coinRainView->object();
    rays.show();
    rays.rotation = 0;
    tween::rotate(rays, -40, 2 * RISE_TIME).ease(Ease::Linear);
    coinRainView->color = ColorUtil::ALPHA0;
    // Two loops of 0.5 seconds, in and back out, end together with the rotation. The callback
    // holds references, so the rays and the prize must outlive the tween.
    ColorUtil::doFade(*coinRainView, 1, RISE_TIME).ease(Ease::OutQuad).loops(2, Loop::Yoyo).onComplete([&rays, &prize] {
        rays.hide();
        ColorUtil::doFade(prize, 0, FADE_TIME);
    });
    audio().play("ui/reward");
}

void DoubleRewardView::awake()
{
    coinRainView = &ui::image(object(), "ui/rays", {0, 30}, {190, 190});
    coinRain = &addParticles(object(), coinFountain());
    coinNum = &ui::label(object(), {}, {0, 0}, {130, 36}, ui::title(26));
    img = &ui::animation(object(), "ui/chest", {0, 30});
    for (Object* each : {&coinRainView->object(), &coinNum->object(), &img->object()})
        each->hide();
}

DoubleRewardView& addDoubleRewardView(Object& canvas)
{
    return ui::layer(canvas, "DoubleRewardView").add<DoubleRewardView>();
}
