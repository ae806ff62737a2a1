/*
 * Opens and closes a panel by fading the whole of it and sliding its content by 30 units. Both
 * directions go through slide(), which blocks touchEnable and replaces the running movement; only
 * a finished opening sets it again.
 */
#include "screens/dialogs/SlidingPanel.h"

#include "framework/ColorUtil.h"
#include "screens/Widgets.h"

namespace {

constexpr Vec2 initPos{0, -30};
constexpr float OPEN_TIME = 0.3f;
constexpr float CLOSE_TIME = 0.2f;

} // namespace

void SlidingPanel::awake()
{
    group = &object().add<CanvasGroup>();
    ui::dim(object());
    content = &ui::layer(object(), "content");
    object().hide();
}

void SlidingPanel::open(Action onOpened)
{
    object().show();
    group->alpha = 0;
    content->position = initPos;
    slide(1, {0, 0}, OPEN_TIME, Ease::OutQuad, [this, onOpened] {
        touchEnable = true;
        fire(onOpened);
    });
}

void SlidingPanel::close(bool isTween, Action onClosed)
{
    if (!isTween) {
        // This path skips slide(), so it has to clear the flag and stop the movement itself.
        touchEnable = false;
        _sequence.kill();
        object().hide();
        return;
    }
    slide(0, initPos, CLOSE_TIME, Ease::InQuad, [this, onClosed] {
        object().hide();
        fire(onClosed);
    });
}

void SlidingPanel::slide(float alpha, Vec2 position, float time, Ease ease, Action onComplete)
{
    touchEnable = false;
    // Reopening 0.1 seconds into a 0.2 second closing must cancel it, or its callback would hide
    // the panel again.
    _sequence.kill();
    _sequence = tween::sequence(object())
                    .append(ColorUtil::doFade(*group, alpha, time).ease(ease))
                    .join(tween::moveLocal(*content, position, time).ease(ease))
                    .unscaled()
                    .onComplete(std::move(onComplete));
}
